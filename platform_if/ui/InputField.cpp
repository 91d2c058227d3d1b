/*
 * Keeps the field's text within its character limit and raises its events; typing goes through
 * SetText, so it is limited and reported like any other change.
 */
#include "platform_if/ui/InputField.h"

namespace Norvale::UI {

std::string InputField::Limited(std::string text) const {
    if (characterLimit_ == 0) return text;
    int codePoints = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes (10xxxxxx) belong to the code point before them.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // With a limit of 2, "aéb" is cut at byte 3, where the third code point starts, so no
        // character is split.
        if (codePoints++ == characterLimit_) {
            text.resize(i);
            break;
        }
    }
    return text;
}

void InputField::SetText(std::string text) {
    text = Limited(std::move(text));
    // Compared after the cut, so typing into a full field raises no event.
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged_.Invoke(text_);
}

bool InputField::Type(const std::string& typed) {
    if (!IsInteractable()) return false;
    SetText(text_ + typed);
    return true;
}

bool InputField::EndEdit() {
    if (!IsInteractable()) return false;
    onEndEdit_.Invoke(text_);
    return true;
}

}  // namespace Norvale::UI

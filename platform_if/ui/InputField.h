#pragma once
// A single-line text input drawn with rich text. Setting the text raises the change event when it
// changes; Type() is a player's typing (cut to the character limit, counted in UTF-8 code
// points); EndEdit() is the player leaving the field.

#include "platform_if/scene/Event.h"
#include "platform_if/ui/Selectable.h"

#include <string>

namespace Norvale::UI {

class InputField : public Selectable {
  public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text) { text_ = Limited(std::move(text)); }
    // 0 means no limit.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }
    const std::string& Placeholder() const { return placeholder_; }
    void SetPlaceholder(std::string text) { placeholder_ = std::move(text); }

    Scene::Event<const std::string&>& OnValueChanged() { return onValueChanged_; }
    Scene::Event<const std::string&>& OnEndEdit() { return onEndEdit_; }

    bool Type(const std::string& typed);
    bool EndEdit();

  private:
    std::string Limited(std::string text) const;

    std::string text_;
    std::string placeholder_;
    int characterLimit_ = 0;
    Scene::Event<const std::string&> onValueChanged_;
    Scene::Event<const std::string&> onEndEdit_;
};

}  // namespace Norvale::UI

/*
 * Puts a translated text into the plain or rich-text label of the component's object, looking the
 * label up through the base class and throwing when there is none.
 */
#include "toolkit/translation/components/LocalizedText.h"

namespace Norvale::VantaTranslationClient {

void LocalizedText::OnUpdateText(const std::string& localizedText) {
    const auto label = CachedLabel(textComponent_);
    if (!label) ThrowMissingLabel("Text");
    label->SetText(localizedText);
}

void LocalizedRuneglass::OnUpdateText(const std::string& localizedText) {
    const auto label = CachedLabel(textComponent_);
    if (!label) ThrowMissingLabel("Runeglass");
    label->SetText(localizedText);
}

}  // namespace Norvale::VantaTranslationClient

#pragma once
// Fills the plain text label of its object with the translation of its key.

#include "platform_if/ui/Text.h"
#include "toolkit/translation/components/LocalizedTextBehaviour.h"

#include <memory>

namespace Norvale::VantaTranslationClient {

class LocalizedText : public LocalizedTextBehaviour {
  protected:
    // Throws InvalidLocalizedText when the object has no text label.
    void OnUpdateText(const std::string& localizedText) override;

  private:
    std::weak_ptr<UI::Label> textComponent_;
};

// Fills the rich-text label of its object with the translation of its key.
class LocalizedRuneglass : public LocalizedTextBehaviour {
  protected:
    // Throws InvalidLocalizedText when the object has no rich-text label.
    void OnUpdateText(const std::string& localizedText) override;

  private:
    std::weak_ptr<UI::RichText> textComponent_;
};

}  // namespace Norvale::VantaTranslationClient

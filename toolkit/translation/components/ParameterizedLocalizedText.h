#pragma once
// Labels whose text the code refreshes with parameters, and optionally another key:
//
//   feedback->RefreshByPositionWithKey("TID_time_up", {});
//   dayLabel->RefreshByPosition({3});
//
// The last refresh is remembered and runs again, with the current translator, on every language
// change while the component is enabled and on enabling after a change. Parameter maps and mixed
// parameters are held by handle, so a change made to them later shows at the next repeat;
// positional values are copied. Before the first refresh the label keeps its own text.

#include "platform_if/ui/Text.h"
#include "toolkit/translation/components/LocalizedTextBehaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace Norvale::VantaTranslationClient {

// The refresh operations, over a label of kind Label (plain or rich text).
template <class Label>
class ParameterizedLocalizedLabel : public LocalizedTextBehaviour {
  public:
    // Tid() is read each time the refresh runs.
    void RefreshByName(std::shared_ptr<const Translation::NamedValues> parameters) {
        Remember([this, parameters] { Show(GetLocalizedTextByName(*parameters)); });
    }
    void RefreshWith(std::shared_ptr<const Translation::MixedParams> mixedParams) {
        Remember([this, mixedParams] { Show(GetLocalizedTextWith(*mixedParams)); });
    }
    void RefreshByPosition(Translation::PositionalValues parameters) {
        Remember([this, parameters = std::move(parameters)] {
            Show(GetLocalizedTextByPosition(parameters));
        });
    }
    void RefreshByNameWithKey(std::string key,
                              std::shared_ptr<const Translation::NamedValues> parameters) {
        Remember([this, key = std::move(key), parameters] {
            Show(GetLocalizedTextByNameWithKey(key, *parameters));
        });
    }
    void RefreshWithParamsAndKey(std::string key,
                                 std::shared_ptr<const Translation::MixedParams> mixedParams) {
        Remember([this, key = std::move(key), mixedParams] {
            Show(GetLocalizedTextWithParamsAndKey(key, *mixedParams));
        });
    }
    void RefreshByPositionWithKey(std::string key, Translation::PositionalValues parameters) {
        Remember([this, key = std::move(key), parameters = std::move(parameters)] {
            Show(GetLocalizedTextByPositionWithKey(key, parameters));
        });
    }

  protected:
    // The label of the object: the cached one while it lives, else looked up; null when none.
    std::shared_ptr<Label> FindLabel() { return CachedLabel(textComponent_); }

    void OnUpdateText(const std::string& /*localizedText*/) override {
        if (lastAction_) lastAction_();
    }

  private:
    void Remember(std::function<void()> action) {
        lastAction_ = std::move(action);
        lastAction_();
    }

    void Show(std::string text) {
        const auto label = FindLabel();
        if (!label) ThrowMissingLabel(LabelKind());
        label->SetText(std::move(text));
    }

    static const char* LabelKind() {
        return std::is_same_v<Label, UI::RichText> ? "Runeglass" : "Text";
    }

    std::weak_ptr<Label> textComponent_;
    std::function<void()> lastAction_;
};

class ParameterizedLocalizedText : public ParameterizedLocalizedLabel<UI::Label> {
  public:
    std::shared_ptr<UI::Label> TextComponent() { return FindLabel(); }
};

class ParameterizedLocalizedRuneglass : public ParameterizedLocalizedLabel<UI::RichText> {
  public:
    std::shared_ptr<UI::RichText> textComponent() { return FindLabel(); }
};

}  // namespace Norvale::VantaTranslationClient

#pragma once
// The base of the components that fill a label with the translation of a key and fill it again
// whenever the language changes. Every text comes from the provider's current translator, asked
// anew at each call.
//
// When enabled, the component follows the provider's language announcements; it also translates
// at once when the language differs from the one it last applied on enabling, so a component
// enabled after a change made while it was disabled catches up. Main thread only.

#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"
#include "toolkit/translation/MixedParams.h"
#include "toolkit/translation/Translator.h"

#include <memory>
#include <string>
#include <string_view>

namespace Norvale::VantaTranslationClient {

class LocalizedTextBehaviour : public Scene::Component {
  public:
    static constexpr std::string_view DEFAULT_ID = "TID_MISSING_ID";

    // The translation key, set in the template.
    const std::string& Tid() const { return tid_; }
    void SetTid(std::string tid) { tid_ = std::move(tid); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

    // Called with the translation of Tid() on every language change while enabled.
    virtual void OnUpdateText(const std::string& localizedText);

    // Each throws System::InvalidOperationException before the provider has a translator.
    std::string GetLocalizedText() const;
    std::string GetLocalizedTextWithKey(const std::string& key) const;
    std::string GetLocalizedTextByName(const Translation::NamedValues& parameters) const;
    std::string GetLocalizedTextByNameWithKey(const std::string& key,
                                              const Translation::NamedValues& parameters) const;
    std::string GetLocalizedTextWith(const Translation::MixedParams& mixedParams) const;
    std::string GetLocalizedTextWithParamsAndKey(const std::string& key,
                                                 const Translation::MixedParams& mixedParams) const;
    std::string GetLocalizedTextByPosition(const Translation::PositionalValues& parameters) const;
    std::string GetLocalizedTextByPositionWithKey(
        const std::string& key, const Translation::PositionalValues& parameters) const;
    static Translation::MixedParamsBuilder MixedParamsBuilder();

    // The label of kind T on this object: the cached one while it lives, else looked up and cached.
    template <class T>
    std::shared_ptr<T> CachedLabel(std::weak_ptr<T>& cache) const {
        auto label = cache.lock();
        if (!Scene::IsAlive(label)) {
            label = GetComponent<T>();
            cache = label;
        }
        return label;
    }
    // Throws InvalidLocalizedText naming the object and the missing label kind.
    [[noreturn]] void ThrowMissingLabel(std::string_view kind) const;

  private:
    std::shared_ptr<const Translation::Translator> CurrentTranslator() const;

    std::string tid_{DEFAULT_ID};
    Reactive::CompositeDisposable disposable_;
    std::string lastLanguage_;
};

}  // namespace Norvale::VantaTranslationClient

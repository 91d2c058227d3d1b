/*
 * Keeps a component's text in step with the provider's current language. Enabling subscribes to
 * the announcements and translates at once if the language differs from the one recorded at an
 * earlier enabling; disabling drops the subscription. Both paths hand the translation of the key
 * to OnUpdateText, which derived classes override. The GetLocalizedText family passes a key and
 * parameters to the translator current at that moment.
 */
#include "toolkit/translation/components/LocalizedTextBehaviour.h"

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/time/IFrameLoop.h"
#include "toolkit/translation/client/TranslatorProvider.h"
#include "toolkit/translation/components/InvalidLocalizedText.h"

namespace Norvale::VantaTranslationClient {

void LocalizedTextBehaviour::OnEnable() {
    // The handler captures a bare this, so the subscription must not outlive the component's
    // enabled time. It leaves lastLanguage_ alone: after a change from "en" to "es" while enabled,
    // the next enabling still sees "en" and translates once more.
    disposable_.Add(TranslatorProvider::OnLanguageChanged().Subscribe([this](const std::string&) {
        // One broken label must neither stop the announcement to the others nor fail the
        // language change itself: it is reported as a failing component hook would be.
        try {
            OnUpdateText(GetLocalizedText());
        } catch (...) {
            Platform::CurrentFrameLoop().ReportUnhandledError(std::current_exception());
        }
    }));
    const auto currentLanguage = TranslatorProvider::GetCurrentLanguage();
    // Before the first InitTranslator both strings are empty, so nothing is translated and the
    // missing translator does not throw here.
    if (lastLanguage_ != currentLanguage) {
        // Recorded before the update, so an update that throws is not tried again by enabling in
        // the same language.
        lastLanguage_ = currentLanguage;
        OnUpdateText(GetLocalizedText());
    }
}

void LocalizedTextBehaviour::OnDisable() {
    // Clear empties the collection but leaves it usable, which the next OnEnable relies on when it
    // adds a new subscription.
    disposable_.Clear();
}

// Does nothing by default, so a derived class that does not override it leaves its label alone.
void LocalizedTextBehaviour::OnUpdateText(const std::string& /*localizedText*/) {}

std::shared_ptr<const Translation::Translator> LocalizedTextBehaviour::CurrentTranslator() const {
    const auto translator = TranslatorProvider::GetTranslator();
    if (!translator) {
        throw System::InvalidOperationException(
            "No translator yet: TranslatorProvider::InitTranslator has not run");
    }
    return translator;
}

std::string LocalizedTextBehaviour::GetLocalizedText() const {
    return CurrentTranslator()->Translate(tid_);
}

std::string LocalizedTextBehaviour::GetLocalizedTextWithKey(const std::string& key) const {
    return CurrentTranslator()->Translate(key);
}

std::string LocalizedTextBehaviour::GetLocalizedTextByName(
    const Translation::NamedValues& parameters) const {
    return CurrentTranslator()->TranslateByName(tid_, parameters);
}

std::string LocalizedTextBehaviour::GetLocalizedTextByNameWithKey(
    const std::string& key, const Translation::NamedValues& parameters) const {
    return CurrentTranslator()->TranslateByName(key, parameters);
}

std::string LocalizedTextBehaviour::GetLocalizedTextWith(
    const Translation::MixedParams& mixedParams) const {
    // Mixed parameters go through an overload of TranslateByName, even when they hold positional
    // values.
    return CurrentTranslator()->TranslateByName(tid_, mixedParams);
}

std::string LocalizedTextBehaviour::GetLocalizedTextWithParamsAndKey(
    const std::string& key, const Translation::MixedParams& mixedParams) const {
    return CurrentTranslator()->TranslateByName(key, mixedParams);
}

std::string LocalizedTextBehaviour::GetLocalizedTextByPosition(
    const Translation::PositionalValues& parameters) const {
    return CurrentTranslator()->TranslateByPosition(tid_, parameters);
}

std::string LocalizedTextBehaviour::GetLocalizedTextByPositionWithKey(
    const std::string& key, const Translation::PositionalValues& parameters) const {
    return CurrentTranslator()->TranslateByPosition(key, parameters);
}

Translation::MixedParamsBuilder LocalizedTextBehaviour::MixedParamsBuilder() {
    return Translation::MixedParamsBuilder::NewInstance();
}

void LocalizedTextBehaviour::ThrowMissingLabel(std::string_view kind) const {
    const auto object = GameObject();
    // For an object named "Bare" and the kind "Text" this gives "Bare does not have a Text
    // Component"; without an object the name part is empty.
    throw Errors::InvalidLocalizedText((object ? object->Name() : std::string()) +
                                       " does not have a " + std::string(kind) + " Component");
}

}  // namespace Norvale::VantaTranslationClient

/*
 * Looks keys up in one shared map and fills placeholders in the texts found. Every lookup goes
 * through Translate, which upper-cases the key, so the other translating methods share its
 * handling of missing keys. Those methods then pass the text to the value parser together with the
 * map and one kind of parameters, by position or by name.
 */
#include "toolkit/translation/DefaultTranslator.h"

#include "platform_if/runtime/Exceptions.h"
#include "toolkit/translation/KeyCase.h"
#include "toolkit/translation/MapExtensionMethods.h"
#include "toolkit/translation/ValueParser.h"

#include <utility>

namespace Norvale::Translation {

DefaultTranslator::DefaultTranslator(std::shared_ptr<TranslationMap> translation)
    : translation_(std::move(translation)) {
    // Tests the member because the argument has already been moved from and is empty by now.
    if (!translation_) throw System::ArgumentNullException("translation");
}

KeyNotFoundToken DefaultTranslator::AddOnKeyNotFound(KeyNotFoundHandler handler) {
    return onKeyNotFound_.Add(std::move(handler));
}

void DefaultTranslator::RemoveOnKeyNotFound(KeyNotFoundToken token) {
    onKeyNotFound_.Remove(token);
}

std::string DefaultTranslator::Translate(std::string_view key) const {
    auto upperKey = ToUpperKey(key);
    auto text = translation_->Get(upperKey);
    if (text.HasValue()) return text.Value();
    // Handlers get the upper-cased key, the same text the caller gets back in place of a
    // translation.
    onKeyNotFound_.Raise(upperKey);
    return upperKey;
}

std::string DefaultTranslator::TranslateByPosition(std::string_view key,
                                                   const PositionalValues& replacements) const {
    return ValueParser::With(Translate(key)).Parse(*translation_, nullptr, &replacements);
}

std::string DefaultTranslator::TranslateByName(std::string_view key,
                                               const NamedValues& parameters) const {
    return ValueParser::With(Translate(key)).Parse(*translation_, &parameters, nullptr);
}

std::string DefaultTranslator::TranslateByName(std::string_view key,
                                               const MixedParams& mixedParams) const {
    // The local keeps the parameters alive while Parse reads them through a plain pointer.
    const auto parameters = mixedParams.GetParameters();
    return ValueParser::With(Translate(key)).Parse(*translation_, parameters.get(), nullptr);
}

std::string DefaultTranslator::TranslateSingularOrPlural(std::string_view key, int value) const {
    // Only 1 is singular; 0 and negative numbers take the plural. "tid_coins" with 3 becomes
    // "tid_coins_plural", which Translate upper-cases to TID_COINS_PLURAL, a key the key-value
    // reader writes for plural objects.
    const auto chosen = value == 1 ? std::string(key) : std::string(key) + "_plural";
    return TranslateByPosition(chosen, {ParamValue(value)});
}

void DefaultTranslator::AddKeys(const TranslationMap& addedTranslationMap) {
    MergeWith(*translation_, addedTranslationMap);
}

}  // namespace Norvale::Translation

/*
 * Declares the translator that answers from a single in-memory map and tells registered handlers
 * about keys it lacks. The event member can't be copied, so neither can the translator.
 */
#pragma once

#include "toolkit/translation/Translator.h"

#include <memory>

namespace Norvale::Translation {

class DefaultTranslator : public Translator {
  public:
    // The translator owns the map from here on; keys must be upper-cased.
    explicit DefaultTranslator(std::shared_ptr<TranslationMap> translation);

    KeyNotFoundToken AddOnKeyNotFound(KeyNotFoundHandler handler) override;
    void RemoveOnKeyNotFound(KeyNotFoundToken token) override;

    std::string Translate(std::string_view key) const override;
    std::string TranslateByPosition(std::string_view key,
                                    const PositionalValues& replacements) const override;
    std::string TranslateByName(std::string_view key, const NamedValues& parameters) const override;
    std::string TranslateByName(std::string_view key,
                                const MixedParams& mixedParams) const override;
    std::string TranslateSingularOrPlural(std::string_view key, int value) const override;
    // Changes the translator's map in place, so whoever else holds the same map sees the added
    // keys too.
    void AddKeys(const TranslationMap& addedTranslationMap) override;

  private:
    // The pointer is fixed for the translator's life and is never null after construction; the
    // map's contents can still change.
    const std::shared_ptr<TranslationMap> translation_;
    KeyNotFoundEvent onKeyNotFound_;
};

}  // namespace Norvale::Translation

/*
 * Builds the result in one pass from left to right, copying plain text and replacing placeholders
 * as they are found. A Substitution holds the state of one Parse call; its methods call each
 * other, so that the text of a key is scanned in turn into the same output string. Parse leaves
 * the parser's own text unchanged and starts each call with fresh limits.
 */
#include "toolkit/translation/ValueParser.h"

#include "toolkit/translation/PlaceholderScanner.h"
#include "toolkit/translation/PlaceholderValueResolver.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace Norvale::Translation {
namespace {

class Substitution {
  public:
    Substitution(const TranslationMap& keys, const NamedValues* named,
                 const PositionalValues* positional)
        : keys_(keys), named_(named), positional_(positional) {}

    // Offsets count from the start of the text, not from the last match. In "Day @%1" the match
    // has offset 4 and length 3: "Day " is copied, the value follows, and the scan goes on at 7.
    // What was written to out is not scanned again.
    void Into(std::string_view text, std::string& out) {
        std::size_t from = 0;
        for (auto match = FindPlaceholder(text, from); match.HasValue();
             match = FindPlaceholder(text, from)) {
            const auto& found = match.Value();
            out.append(text.substr(from, found.Offset - from));
            Value(found.Value, out);
            from = found.Offset + found.Length;
        }
        out.append(text.substr(from));
    }

  private:
    void Value(const Placeholder& placeholder, std::string& out) {
        const auto value = PlaceholderValueResolver::GetValueForPlaceholder(placeholder, keys_,
                                                                            named_, positional_);
        if (!value.HasValue()) {
            out.append(placeholder.Text());
        } else if (!placeholder.IsTranslationKey()) {
            out.append(value.Value());
        } else {
            KeyText(placeholder, value.Value(), out);
        }
    }

    void KeyText(const Placeholder& placeholder, const std::string& text, std::string& out) {
        auto key = placeholder.KeyName();
        // Only keys still open are searched, so "{#DAY} {#DAY}" expands both times, while {#DAY}
        // inside its own text does not.
        const bool refersBack =
            std::find(expanding_.begin(), expanding_.end(), key) != expanding_.end();
        // The size check counts the key's text as stored; placeholders inside it are checked in
        // their own turn.
        if (refersBack || expanding_.size() >= ValueParser::MaxKeyDepth ||
            expansions_ >= ValueParser::MaxKeyExpansions ||
            out.size() + text.size() > ValueParser::MaxKeyResultSize) {
            out.append(placeholder.Text());
            return;
        }
        // Unlike the list of open keys, this count does not go down again, so it also limits keys
        // that stand side by side.
        ++expansions_;
        expanding_.push_back(std::move(key));
        Into(text, out);
        expanding_.pop_back();
    }

    const TranslationMap& keys_;
    const NamedValues* named_;
    const PositionalValues* positional_;
    // Keys whose texts are being written, outermost first; its size is the depth. The starting
    // text has no entry.
    std::vector<std::string> expanding_;
    std::size_t expansions_ = 0;
};

}  // namespace

ValueParser ValueParser::With(std::string text) {
    return ValueParser(std::move(text));
}

std::string ValueParser::Parse(const TranslationMap& translationKeysMap,
                               const NamedValues* namedValuesMap,
                               const PositionalValues* positionalValues) const {
    std::string out;
    out.reserve(buffer_.size());
    Substitution(translationKeysMap, namedValuesMap, positionalValues).Into(buffer_, out);
    return out;
}

std::string ValueParser::ParsePositionalParameters(const TranslationMap& translationKeysMap,
                                                   const PositionalValues& positionalValues) const {
    return Parse(translationKeysMap, nullptr, &positionalValues);
}

std::string ValueParser::ParseNamedParameters(const TranslationMap& translationKeysMap,
                                              const NamedValues& namedValuesMap) const {
    return Parse(translationKeysMap, &namedValuesMap, nullptr);
}

}  // namespace Norvale::Translation

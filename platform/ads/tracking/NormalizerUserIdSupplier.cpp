/*
 * Turns whatever id the wrapped supplier gives into decimal text, with a cache between the main
 * thread and the callers. Execute posts a refresh and answers from the id cached so far, so a
 * changed id shows up only after the main thread has run a posted refresh. Normalize then tries
 * the forms in a fixed order: empty, number, UUID, other text. The parsing helpers report a
 * mismatch with nullopt, which is what moves Normalize on to the next form.
 */
#include "platform/ads/tracking/NormalizerUserIdSupplier.h"

#include "platform/ads/tracking/StringHash.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace Norvale::XAds::Scripts {
namespace UserIdTexts {
namespace {

bool IsSpace(char c) {
    // The cast is needed because std::isspace is undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool AllHex(std::string_view text) {
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::uint64_t magnitude = 0;
    // Parsing into an unsigned type makes from_chars refuse a second minus sign, so "--5" is no
    // number. It also reports values beyond 64 bits as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Negative numbers reach one further: 9223372036854775808 is accepted after a minus sign and
    // refused without one.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    if (magnitude > limit) return std::nullopt;
    if (!negative) return static_cast<std::int64_t>(magnitude);
    // The two's-complement negation, defined for the minimum as well.
    return static_cast<std::int64_t>(0 - magnitude);
}

std::optional<std::string> UuidDigits(std::string_view text) {
    text = Trim(text);
    if (text.size() == 32) {
        if (!AllHex(text)) return std::nullopt;
        return std::string(text);
    }
    // 38 characters are the 36 of the hyphenated form plus one enclosing pair, whose two ends must
    // match.
    if (text.size() == 38) {
        const bool braces = text.front() == '{' && text.back() == '}';
        const bool parentheses = text.front() == '(' && text.back() == ')';
        if (!braces && !parentheses) return std::nullopt;
        text = text.substr(1, 36);
    }
    if (text.size() != 36) return std::nullopt;
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool hyphenAt = i == 8 || i == 13 || i == 18 || i == 23;
        // Refuses both a missing hyphen at one of the four places and a hyphen anywhere else.
        if (hyphenAt != (text[i] == '-')) return std::nullopt;
        if (!hyphenAt) digits.push_back(text[i]);
    }
    if (!AllHex(digits)) return std::nullopt;
    return digits;
}

}  // namespace UserIdTexts

namespace {

std::string UuidUserId(const std::string& digits) {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    // The results of from_chars go unchecked, which relies on UuidDigits having delivered exactly
    // 32 hex digits, 16 for each half.
    std::from_chars(digits.data(), digits.data() + 16, high, 16);
    std::from_chars(digits.data() + 16, digits.data() + 32, low, 16);
    // Halves ffffffffffffffff and 0000000000000005 mix to fffffffffffffffa, which is -6 as a
    // signed number and gives "6".
    const auto mixed = static_cast<std::int64_t>(high ^ low);
    // The absolute value of the minimum has no positive counterpart: it stays as it is.
    if (mixed == std::numeric_limits<std::int64_t>::min() || mixed >= 0) {
        return std::to_string(mixed);
    }
    return std::to_string(-mixed);
}

}  // namespace

NormalizerUserIdSupplier::NormalizerUserIdSupplier(
    std::shared_ptr<AdUserIdSupplier> idSupplier,
    std::shared_ptr<AdDeviceIdentifierSupplier> adDeviceIdentifierSupplier)
    : cache_(std::make_shared<Cache>(std::move(idSupplier))),
      adDeviceIdentifierSupplier_(std::move(adDeviceIdentifierSupplier)),
      mainThread_(Reactive::Schedulers::MainThread()) {
    // Fills the cache before the first Execute, which would otherwise find no id and fall back to
    // the device identifier.
    cache_->Refresh();
}

void NormalizerUserIdSupplier::Cache::Refresh() {
    // The supplier is asked before the lock is taken, so readers wait only for the pointer to be
    // replaced.
    auto id = std::make_shared<const std::string>(idSupplier_->Execute());
    const std::lock_guard lock(mutex_);
    cachedUserId_ = std::move(id);
}

std::shared_ptr<const std::string> NormalizerUserIdSupplier::Cache::CachedUserId() const {
    const std::lock_guard lock(mutex_);
    // The returned pointer shares ownership, so a reader's text stays alive when a refresh
    // replaces it.
    return cachedUserId_;
}

std::string NormalizerUserIdSupplier::Execute() {
    // The task holds the cache weakly and does not capture this, so one still queued after the
    // normalizer is gone does nothing.
    mainThread_->Schedule([weak = std::weak_ptr<Cache>(cache_)] {
        if (const auto cache = weak.lock()) cache->Refresh();
    });
    const auto id = cache_->CachedUserId();
    return Normalize(id ? *id : std::string(), *adDeviceIdentifierSupplier_);
}

std::string NormalizerUserIdSupplier::Normalize(
    const std::string& id, AdDeviceIdentifierSupplier& adDeviceIdentifierSupplier) {
    if (id.empty()) return std::to_string(StringHash(adDeviceIdentifierSupplier.Execute()));
    // Tried before the UUID form, because 32 decimal digits with enough leading zeros fit both.
    // The text is returned unchanged, with its sign and spaces: " +42 " stays " +42 ".
    if (UserIdTexts::ParseInt64(id)) return id;
    if (const auto digits = UserIdTexts::UuidDigits(id)) return UuidUserId(*digits);
    return std::to_string(StringHash(id));
}

}  // namespace Norvale::XAds::Scripts

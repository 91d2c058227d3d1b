/*
 * Translates analytics calls into Braze SDK calls. Once AddEventProvider has hooked the adapter to
 * a provider, events go out through ToSdkValues, purchases through DecimalPrice and user
 * properties through AttributeOf. The keys held in keys_ decide which property UpdateUserInfo
 * takes as the e-mail.
 */
#include "progression/metrics/taggers/BrazeTagger.h"

#include "platform/analytics/tagger/UserInfo.h"
#include "platform_if/runtime/Exceptions.h"
#include "progression/metrics/taggers/SdkValues.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>

namespace Norvale::Analytics::Taggers {
namespace {

// An empty result means the kind has no attribute form, and UpdateUserInfo then sends nothing for
// that key.
std::optional<Engine::BrazeAttributeValue> AttributeOf(const PropertyValue& value) {
    return std::visit(
        [](const auto& held) -> std::optional<Engine::BrazeAttributeValue> {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, PropertyValue::Text>) {
                return *held;
            } else if constexpr (std::is_same_v<Held, bool>) {
                return held;
            } else if constexpr (std::is_same_v<Held, std::int32_t> ||
                                 std::is_same_v<Held, std::int64_t>) {
                // Keeps the low 32 bits of a 64-bit value, so 2^33 becomes 0.
                return static_cast<std::int32_t>(held);
            } else if constexpr (std::is_same_v<Held, float> || std::is_same_v<Held, double>) {
                return static_cast<float>(held);
            } else {
                return std::nullopt;
            }
        },
        value.Value());
}

}  // namespace

BrazeTagger::BrazeTagger() : braze_(Engine::Braze::Instance()), keys_(UserPropertyKeys::New()) {}

void BrazeTagger::SetUserAnalyticsPropertyKeys(std::shared_ptr<const IUserPropertyKeys> keys) {
    // A null is ignored and the current keys stay, because UpdateUserInfo dereferences keys_
    // without a check.
    if (keys) keys_ = std::move(keys);
}

void BrazeTagger::AddEventProvider(IEventProvider& provider) {
    const auto self = shared_from_this();
    provider.RegisterRevenueTagger(self);
    provider.RegisterTagger(self);
    provider.OnUserInfoUpdate([self](UserInfo& userInfo) { self->UpdateUserInfo(userInfo); });
}

void BrazeTagger::TagEvent(const std::string& eventKey, const Properties& properties) {
    braze_->LogCustomEvent(eventKey, ToSdkValues(properties));
}

void BrazeTagger::RevenueTagEvent(const RevenueProperties& revenue) {
    braze_->LogPurchase(revenue.ProductId, "USD", DecimalPrice(revenue.Price), revenue.Quantity,
                        {});
}

void BrazeTagger::UpdateUserInfo(UserInfo& userInfo) {
    // The user is switched first, so that the e-mail and attributes below are set on the new user
    // and not on the previous one.
    braze_->ChangeUser(userInfo.Id());
    auto properties = userInfo.Properties()->Data();
    const auto email = keys_->EMAIL();
    // Taking the e-mail out before the loop keeps it from being sent a second time as a custom
    // attribute.
    if (std::optional<PropertyValue> address; properties.Remove(email, address)) {
        braze_->SetUserEmail(address->ToString());
    }
    for (const auto& [key, value] : properties) {
        if (auto attribute = AttributeOf(value)) braze_->SetCustomUserAttribute(key, *attribute);
    }
}

std::string BrazeTagger::DecimalPrice(double price) {
    // NaN and infinity have no plain digits, and the cast of their logarithm to int below would be
    // undefined.
    if (!std::isfinite(price)) {
        throw System::ArgumentOutOfRangeException("The price is not a finite number.", "price");
    }
    // Rounded to 15 significant digits, as a decimal made from a double is, then written out in
    // plain digits without trailing zeros.
    const double rounded = std::stod(fmt::format("{:.15g}", price));
    // The power of ten of the leading digit: 1 for 19.99, -1 for 0.99. Zero is handled apart
    // because log10(0) is minus infinity, which cannot be cast to int.
    const int magnitude =
        rounded == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(rounded))));
    // Fifteen significant digits leave 14 - magnitude places after the point. For 19.99 that is
    // 13, giving "19.9900000000000" before the trim; for 1e15 it would be -1 and is held at 0.
    const int decimals = std::max(0, 14 - magnitude);
    auto text = fmt::format("{:.{}f}", rounded, decimals);
    // Zeros are trimmed only when there is a point, so a whole number such as 1000000000000000
    // keeps its own.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // Negative zero is formatted with its sign and trimmed to "-0".
    if (text == "-0") text = "0";
    return text;
}

}  // namespace Norvale::Analytics::Taggers

/*
 * Converts a property value to the SDKs' value type by visiting the kind it holds, and a set of
 * properties to a list of pairs in the set's own order. The Amplitude and Braze adapters share it.
 */
#include "progression/metrics/taggers/SdkValues.h"

#include <type_traits>

namespace Norvale::Analytics::Taggers {

Engine::AnalyticsValue ToSdkValue(const PropertyValue& value) {
    return std::visit(
        [&value](const auto& held) -> Engine::AnalyticsValue {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, PropertyValue::Text>) {
                return *held;
            } else if constexpr (std::is_same_v<Held, Json::DateTime>) {
                return value.ToString();
            } else {
                // A kind newly added to PropertyValue would land here and compile only if
                // AnalyticsValue can be made from it.
                return held;
            }
        },
        value.Value());
}

Engine::AnalyticsValues ToSdkValues(const Properties& properties) {
    Engine::AnalyticsValues values;
    values.reserve(properties.Count());
    for (const auto& [key, value] : properties) values.emplace_back(key, ToSdkValue(value));
    return values;
}

}  // namespace Norvale::Analytics::Taggers

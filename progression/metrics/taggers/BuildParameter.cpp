/*
 * Chooses the Firebase parameter type from the kind the property value holds, widening float to
 * double and 32-bit integers to 64-bit, so no number loses precision on the way.
 */
#include "progression/metrics/taggers/BuildParameter.h"

#include <cstdint>
#include <type_traits>

namespace Norvale::Analytics::Taggers {

Engine::FirebaseParameter BuildParameter::From(const std::string& key, const PropertyValue& value) {
    return std::visit(
        [&](const auto& held) -> Engine::FirebaseParameter {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, double> || std::is_same_v<Held, float>) {
                return {key, static_cast<double>(held)};
            } else if constexpr (std::is_same_v<Held, std::int64_t> ||
                                 std::is_same_v<Held, std::int32_t>) {
                return {key, static_cast<std::int64_t>(held)};
            } else {
                // Switches end up here as well, so true goes out as the text "True" and not as a
                // number.
                return {key, value.ToString()};
            }
        },
        value.Value());
}

}  // namespace Norvale::Analytics::Taggers

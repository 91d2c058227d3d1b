/*
 * Turns supported inputs into one variant value and defines its text form and its equality. Texts
 * are held through shared handles to const strings, so copying a value shares the text, while
 * building one from characters makes a new instance.
 */
#include "platform/analytics/data/PropertyValue.h"

#include "core/json/IsoDateTime.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/runtime/Object.h"

#include <cmath>
#include <utility>

namespace Norvale::Analytics {
namespace {

// Runs before value_ is initialised, so a null handle never gets stored and ToString can
// dereference without a check.
PropertyValue::Text CheckedText(PropertyValue::Text text) {
    if (!text) throw System::ArgumentNullException("text");
    return text;
}

}  // namespace

// Stops a literal from falling into C++'s built-in pointer to bool conversion, which ranks ahead
// of one to a string class. The pointer must not be null.
PropertyValue::PropertyValue(const char* text) : PropertyValue(std::string(text)) {}

PropertyValue::PropertyValue(std::string_view text) : PropertyValue(std::string(text)) {}

PropertyValue::PropertyValue(std::string text)
    : value_(std::make_shared<const std::string>(std::move(text))) {}

PropertyValue::PropertyValue(Text text) : value_(CheckedText(std::move(text))) {}

std::string PropertyValue::ToString() const {
    return std::visit(
        [](const auto& value) -> std::string {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, Text>) {
                return *value;
            } else if constexpr (std::is_same_v<V, Json::DateTime>) {
                return Json::FormatDate(value, Json::DateForm::Iso);
            } else {
                return System::ToString(value);
            }
        },
        value_);
}

bool PropertyValue::Equals(const PropertyValue& other) const {
    // Different kinds are never equal, and matching ones let std::get below succeed.
    if (value_.index() != other.value_.index()) return false;
    return std::visit(
        [&other](const auto& value) {
            using V = std::decay_t<decltype(value)>;
            const auto& theirs = std::get<V>(other.value_);
            if constexpr (std::is_floating_point_v<V>) {
                // Floating values equal themselves even when not a number, as boxed numbers do.
                return value == theirs || (std::isnan(value) && std::isnan(theirs));
            } else {
                // A text handle compares by the instance it points at.
                return value == theirs;
            }
        },
        value_);
}

}  // namespace Norvale::Analytics

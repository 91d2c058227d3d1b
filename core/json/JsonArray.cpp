/*
 * Splits containers from other elements; dates nested in a container keep seven fractional digits.
 */
#include "core/json/JsonArray.h"

namespace Norvale::Json::Detail {

std::string PlainText(const JsonValue& element) {
    if (element.IsContainer()) return WriteText(element, DateForm::RoundTrip);
    return ReadText(element);
}

}  // namespace Norvale::Json::Detail

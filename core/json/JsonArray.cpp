#include "core/json/JsonArray.h"

namespace Norvale::Json::Detail {

std::string PlainText(const JsonValue& element) {
    if (element.IsContainer()) return WriteText(element, DateForm::RoundTrip);
    return ReadText(element);
}

bool SameCalendarDate(DateTime left, DateTime right) {
    return std::chrono::floor<std::chrono::days>(left) ==
           std::chrono::floor<std::chrono::days>(right);
}

}  // namespace Norvale::Json::Detail

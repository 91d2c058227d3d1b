/*
 * Matches document member names to a record's field names, and throws the error for a name that no
 * field takes.
 */
#include "core/json/JsonRecord.h"

#include "core/json/JsonExceptions.h"
#include "platform_if/runtime/AsciiCase.h"

namespace Norvale::Json::Detail {

std::size_t FindField(const std::vector<std::string>& names, std::string_view key) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == key) return i;
    }
    // A second pass, so an exact match later in the list beats an earlier name that differs only
    // in case.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (System::Text::EqualsIgnoreCase(names[i], key)) return i;
    }
    return names.size();
}

void ThrowUnknownMember(std::string_view key, const std::string& type) {
    throw JsonSerializationException("Could not find member '" + std::string(key) +
                                     "' on object of type '" + type + "'");
}

}  // namespace Norvale::Json::Detail

#pragma once
// The member-naming rule of every conversion into JSON (record members, names a record sets for
// its members, dictionary keys):
//   UserId -> userId, ID -> id, URLValue -> urlValue, userId -> userId, connection_id unchanged
// A name that does not start with a capital is unchanged; otherwise its leading run of capitals
// is lower-cased, except that a capital followed by a lower-case letter ends the run and stays.
// Only ASCII letters count as capitals or lower-case letters.

#include <string>
#include <string_view>

namespace Norvale::Json {

std::string ToCamelCase(std::string_view name);

}  // namespace Norvale::Json

#pragma once
// Composite formatting: "{0}", "{1,-8}" (alignment), "{0:x}" (a format part, which text arguments
// ignore), "{{" and "}}" for braces. Arguments are given as their text (System::ToString).
//
//   CompositeFormat("{0} of {1,3}", {"7", "12"})   -> "7 of  12"

#include <string>
#include <string_view>
#include <vector>

namespace Norvale::Utils {

// Throws System::FormatException "Input string was not in a correct format." for a malformed
// format, and "Index (zero based) must be greater than or equal to zero and less than the size of
// the argument list." for an index without an argument.
std::string CompositeFormat(std::string_view format, const std::vector<std::string>& args);

}  // namespace Norvale::Utils

#pragma once

#include <cstdint>
#include <string_view>

namespace Norvale::XAds::Scripts {

// The string hash the advertising platform keys users by: two 5381 lanes over the text's UTF-16
// code units (alternating, stopping at a 0 unit), combined as h1 + h2 * 0x5D588B65 modulo 2^32.
// "abc" hashes to 1099313834. Bytes that are not UTF-8 count as U+FFFD.
std::int32_t StringHash(std::string_view utf8);

}  // namespace Norvale::XAds::Scripts

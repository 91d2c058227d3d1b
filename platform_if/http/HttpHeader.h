#pragma once
// Header lines as they travel: ordered, names as written, a name may repeat.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct HttpHeader {
    std::string name;
    std::string value;

    friend bool operator==(const HttpHeader&, const HttpHeader&) = default;
};

using HttpHeaders = std::vector<HttpHeader>;

// ASCII case-insensitive equality of header names (HTTP names are case-insensitive).
bool HeaderNameEquals(std::string_view left, std::string_view right);

}  // namespace Engine

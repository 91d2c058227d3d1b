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

// A name that may be sent: a non-empty HTTP token (letters, digits and !#$%&'*+-.^_`|~), so no
// white space, colon or control character can slip into it.
bool IsHeaderToken(std::string_view name);

// A value that may be sent: no CR, LF or NUL that would end the line early.
bool IsHeaderValueSafe(std::string_view value);

// Adds one raw header line of an answer, as the HTTP client hands it over, to `headers`: a status
// line ("HTTP/1.1 100 Continue") starts the headers of a new answer, so it clears them; a folded
// line continues the previous value; "Name: value" is added trimmed; anything else is ignored.
void ReadHeaderLine(std::string_view line, HttpHeaders& headers);

}  // namespace Engine

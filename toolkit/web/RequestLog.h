#pragma once
// The lines the web client writes to its logger. Credentials never reach a log: the values of
// "Cookie", "Set-Cookie", "Authorization" and "Proxy-Authorization" are written as "<redacted>",
// and so is a URL's user information ("https://<redacted>@host/"). No text from a request or a
// response can forge a line: CR, LF and other control characters are written as \r, \n, \xNN.
//
//   Get => https://host/users?id=7
//   Headers | tag : ENR, Cookie : <redacted>
//   Payload | {"name":"Racer"}

#include "core/maybe/Maybe.h"
#include "toolkit/web/HttpMethod.h"
#include "toolkit/web/TextMap.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale::Web::Client::RequestLog {

// The tag of every line.
inline constexpr std::string_view Tag = "Norvale.Web.Client";

bool IsCredentialHeader(std::string_view name);

// The text with CR as \r, LF as \n and every other control character as \xNN.
std::string EscapeControls(std::string_view text);

// Free text (an error message, a stack trace, a response body) with the value of every credential
// header it quotes written as "<redacted>": a header name, whatever its case, then ":" or "="
// (quotes and spaces around allowed), then the value up to its closing quote or, unquoted, up to
// the end of the line. "Set-Cookie: s=1\nX: y" gives "Set-Cookie: <redacted>\nX: y" and
// {"Cookie":"s=1"} gives {"Cookie":"<redacted>"}.
std::string RedactCredentials(std::string_view text);

// The values that no log line may show wherever they appear, as a request's headers hold them:
// the value of each credential header and, for "Cookie", the value of each of its cookies that
// has at least 8 characters (a page that echoes the request may quote one cookie alone).
std::vector<std::string> SecretValuesOf(const TextMap& headers);

// `text` with every occurrence of each of `secrets` (empty ones aside) written as "<redacted>".
std::string RedactValues(std::string_view text, const std::vector<std::string>& secrets);

// A text from outside (a response body, a server's error text) as a log line may show it:
// `secrets` and quoted credential headers redacted, control characters escaped.
std::string LoggedText(std::string_view text, const std::vector<std::string>& secrets = {});

// The URL with the user information of its authority, if any, written as "<redacted>".
std::string RedactUserInfo(std::string_view url);

// The method's member name, " => " and the URL; then "Headers | " and each header as
// "name : value" (entries joined by ", ") when there are headers; then "Payload | " and the body
// when it is not empty, with the headers' secret values (SecretValuesOf) redacted.
std::string RequestLine(Methods::HttpMethod method, const std::string& absoluteUrl,
                        const TextMap& headers, const Functional::Maybe::Maybe<std::string>& body);

// "Response: ", the status, a line feed, "Body: " and the body as LoggedText shows it.
std::string ResponseLine(std::int32_t statusCode, const Functional::Maybe::Maybe<std::string>& body,
                         const std::vector<std::string>& secrets = {});

std::string TransportFailureLine(const std::string& url);

}  // namespace Norvale::Web::Client::RequestLog

/*
 * Turns an HTTP account answer into a record, and the record into the account the rest of the
 * program keeps. The body is parsed before the cookie header is looked for, so when both are bad
 * the caller sees the JSON failure.
 */
#include "app/auth/RegisterGuestResponseDTO.h"

#include "app/shared/gateways/ResponseBody.h"
#include "platform_if/runtime/AsciiCase.h"

namespace Norvale::Application {
namespace {

using Functional::Maybe::Maybe;

// Header names are case-insensitive on the wire; the one the server wrote is kept.
Maybe<std::string> SetCookieHeader(const Web::Client::HttpWebResponse& response) {
    if (!response.Headers()) return Functional::Maybe::Nothing;
    // The first match wins; a later "Set-Cookie" entry is not looked at.
    for (const auto& [name, value] : *response.Headers()) {
        if (System::Text::EqualsIgnoreCase(name, "Set-Cookie"))
            return Functional::Maybe::ToMaybe(value);
    }
    return Functional::Maybe::Nothing;
}

Maybe<std::string> OptionalText(const Json::JsonObject& body, std::string_view key) {
    // Only an absent key is answered here; a present one goes to the decoder, where a wrong kind
    // still throws.
    if (!body.ContainsKey(key)) return Functional::Maybe::Nothing;
    return body.GetObject<Maybe<std::string>>(key);
}

}  // namespace

std::string CookieOf(const std::string& setCookie) {
    // Without a ";" find gives npos, which substr cuts down to the length of the string.
    return setCookie.substr(0, setCookie.find(';'));
}

RegisterGuestResponseDTO RegisterGuestResponseDTO::FromResponse(
    const Web::Client::HttpWebResponse& response) {
    const Json::JsonObject body = ResponseBody::AsObject(response);
    RegisterGuestResponseDTO dto;
    dto.Id = body.GetLong("id");
    dto.Username = OptionalText(body, "username");
    dto.Email = OptionalText(body, "email");
    const auto setCookie = SetCookieHeader(response);
    if (!setCookie.HasValue()) throw LoginCookieNotFoundException();
    dto.LoginCookie = CookieOf(setCookie.Value());
    return dto;
}

UserDetails RegisterGuestResponseDTO::ToUserDetails() const {
    return UserDetails(UserId(Id), Username.OrElse(std::string()), Email, LoginCookie);
}

}  // namespace Norvale::Application

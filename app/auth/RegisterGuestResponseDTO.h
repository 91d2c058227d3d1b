#pragma once
// The answer to guest registration and to login: the body's "id", "username" and "email" (other
// members ignored) and, as login cookie, the "Set-Cookie" header up to its first ";".

#include "app/shared/account/UserDetails.h"
#include "core/maybe/Maybe.h"
#include "platform_if/runtime/Exceptions.h"
#include "toolkit/web/HttpWebResponse.h"

#include <cstdint>
#include <string>

namespace Norvale::Application {

// An account answer without a "Set-Cookie" header.
class LoginCookieNotFoundException : public System::FormatException {
  public:
    LoginCookieNotFoundException()
        : System::FormatException("The account answer has no \"Set-Cookie\" header.") {}
};

struct RegisterGuestResponseDTO {
    std::int64_t Id = 0;
    Functional::Maybe::Maybe<std::string> Username;
    Functional::Maybe::Maybe<std::string> Email;
    std::string LoginCookie;

    // Throws the JSON layer's failures for a body that is not a JSON object, lacks "id" or holds
    // a member of the wrong kind, and LoginCookieNotFoundException without "Set-Cookie".
    static RegisterGuestResponseDTO FromResponse(const Web::Client::HttpWebResponse& response);

    // A null or missing user name is the empty one.
    UserDetails ToUserDetails() const;
};

// "sid=abc; Path=/; HttpOnly" gives "sid=abc"; a value without ";" is kept whole.
std::string CookieOf(const std::string& setCookie);

}  // namespace Norvale::Application

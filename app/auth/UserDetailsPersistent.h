#pragma once
// The stored form of the account under "Application/UserDetails", members in this order. The
// login cookie itself lives in the secure store: "login_cookie" is written null.

#include "core/json/JsonRecord.h"
#include "core/maybe/Maybe.h"

#include <cstdint>
#include <string>

namespace Norvale::Application {

struct UserDetailsPersistent {
    std::int64_t UserId = 0;
    Functional::Maybe::Maybe<std::string> Username;
    Functional::Maybe::Maybe<std::string> Email;
    Functional::Maybe::Maybe<std::string> LoginCookie;
};
NORVALE_JSON_RECORD(UserDetailsPersistent, (UserId, "user_id"), (Username, "username"),
                    (Email, "email"), (LoginCookie, "login_cookie"))

}  // namespace Norvale::Application

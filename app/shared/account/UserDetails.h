#pragma once
// The stored account: who the player is and the cookie that proves it to the product-line API.
//
//   UserDetails details(UserId(42), "Racer12345", ToMaybe(std::string("g42@guest")), "sid=abc");
//   details.GetUser().DisplayName();   // "Racer12345"

#include "app/shared/values/User.h"
#include "app/shared/values/UserId.h"
#include "core/maybe/Maybe.h"

#include <string>
#include <utility>

namespace Norvale::Application {

class UserDetails {
  public:
    // User id 0 and empty texts: the value an empty Maybe<UserDetails> holds.
    UserDetails() = default;
    UserDetails(Application::UserId userId, std::string username,
                Functional::Maybe::Maybe<std::string> email, std::string loginCookie)
        : userId_(userId),
          username_(std::move(username)),
          email_(std::move(email)),
          loginCookie_(std::move(loginCookie)) {}

    const Application::UserId& UserId() const { return userId_; }
    const std::string& Username() const { return username_; }
    // Nothing when the server gave none.
    const Functional::Maybe::Maybe<std::string>& Email() const { return email_; }
    // The value sent back in the "Cookie" header.
    const std::string& LoginCookie() const { return loginCookie_; }

    // This user id, no social id, the user name as display name.
    User GetUser() const { return User(userId_, Functional::Maybe::Nothing, username_); }

    bool operator==(const UserDetails&) const = default;

  private:
    Application::UserId userId_;
    std::string username_;
    Functional::Maybe::Maybe<std::string> email_;
    std::string loginCookie_;
};

}  // namespace Norvale::Application

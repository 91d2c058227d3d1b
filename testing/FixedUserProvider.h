#pragma once
// The signed-in user as a test sets it: none by default, or the one it was made with.

#include "app/shared/account/UserProvider.h"
#include "core/maybe/Maybe.h"

#include <utility>

namespace Norvale::Testing {

class FixedUserProvider final : public Application::UserProvider {
  public:
    FixedUserProvider() = default;
    explicit FixedUserProvider(Application::User signedIn)
        : user(Functional::Maybe::ToMaybe(std::move(signedIn))) {}

    Functional::Maybe::Maybe<Application::User> GetUser() const override { return user; }

    Functional::Maybe::Maybe<Application::User> user;
};

}  // namespace Norvale::Testing

#pragma once
// The signed-in player as a User, read from the stored account on every call.

#include "app/shared/values/User.h"
#include "core/maybe/Maybe.h"

namespace Norvale::Application {

class UserProvider {
  public:
    virtual ~UserProvider() = default;
    // Nothing before sign-in.
    virtual Functional::Maybe::Maybe<User> GetUser() const = 0;
};

}  // namespace Norvale::Application

#pragma once
// Who the signed-in player is, read from the stored account on every call. The stored-account
// repository implements it and is registered as an instance under this key.

#include "app/shared/values/UserId.h"
#include "core/maybe/Maybe.h"
#include "platform_if/rx/Observable.h"

namespace Norvale::Application {

class UserIdProvider {
  public:
    virtual ~UserIdProvider() = default;

    // One value each time an account with a different user id is stored; no replay.
    virtual Reactive::Observable<UserId> OnUserIdUpdate() const = 0;
    // The stored account's user id; Nothing before sign-in.
    virtual Functional::Maybe::Maybe<UserId> GetId() const = 0;
};

}  // namespace Norvale::Application

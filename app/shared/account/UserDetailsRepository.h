#pragma once
// The stored account, the source of the current player for the whole client. One object is
// registered under this key, UserIdProvider and UserProvider.
//
//   repository->Set(details);          // pushes the id on OnUserIdUpdate when it changed
//   repository->Get().Select(&UserDetails::LoginCookie);

#include "app/shared/account/UserDetails.h"
#include "app/shared/account/UserIdProvider.h"
#include "app/shared/account/UserProvider.h"
#include "core/maybe/Maybe.h"

namespace Norvale::Application {

class UserDetailsRepository : public UserIdProvider, public UserProvider {
  public:
    // Nothing when no account is stored. A stored text that is no account fails with the JSON
    // reader's error.
    virtual Functional::Maybe::Maybe<UserDetails> Get() const = 0;
    // Replaces the stored account.
    virtual void Set(const UserDetails& userDetails) = 0;
    // Forgets the stored account; nothing is pushed on OnUserIdUpdate.
    virtual void Clear() = 0;
};

}  // namespace Norvale::Application

#pragma once
// The product-line API's account operations.

#include "app/shared/account/UserDetails.h"
#include "app/shared/values/UserId.h"
#include "core/maybe/Maybe.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

#include <string>

namespace Norvale::Application {

class AuthenticationGateway {
  public:
    virtual ~AuthenticationGateway() = default;

    // A new guest account; a failure is reported with the error popup and the stream then ends
    // without a value.
    virtual Reactive::Observable<UserDetails> RegisterGuestUser(
        const Functional::Maybe::Maybe<std::string>& pushNotificationsId) = 0;
    // The country on the user's profile; failures reported as above.
    virtual Reactive::Observable<Reactive::Unit> RegisterUserCountry(
        const UserId& userId, const std::string& countryCode) = 0;
    // The user name on the user's profile; failures reach the caller.
    virtual Reactive::Observable<Reactive::Unit> UpdateUsername(const std::string& username,
                                                                const UserId& userId) = 0;
};

}  // namespace Norvale::Application

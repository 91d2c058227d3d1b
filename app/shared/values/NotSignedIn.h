#pragma once
// The failure of whatever needs the signed-in player before anyone has signed in (or after the
// account was cleared), and the one way to ask for the account where it must be there:
//
//   const UserId id = RequireSignedIn(userIdProvider->GetId());   // or NotSignedInException
//
// It is an InvalidOperationException, as the optional value's own failure was, with a message
// that says what is missing.

#include "core/maybe/Maybe.h"
#include "platform_if/runtime/Exceptions.h"

#include <utility>

namespace Norvale::Application {

class NotSignedInException : public System::InvalidOperationException {
  public:
    NotSignedInException() : System::InvalidOperationException("No player is signed in") {}
};

template <class T>
T RequireSignedIn(Functional::Maybe::Maybe<T> account) {
    return std::move(account).OrElseThrow([] { return NotSignedInException(); });
}

}  // namespace Norvale::Application

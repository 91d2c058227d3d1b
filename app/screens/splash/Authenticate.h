#pragma once
// What the splash needs of sign-in: one account, the stored one or a new guest. The splash depends
// only on this; start-up binds it to the authentication action (SplashConfiguration).

#include "app/shared/account/UserDetails.h"
#include "platform_if/rx/Observable.h"

namespace Norvale::Features::Splash {

class Authenticate {
  public:
    virtual ~Authenticate() = default;
    virtual Reactive::Observable<Application::UserDetails> Execute() = 0;
};

}  // namespace Norvale::Features::Splash

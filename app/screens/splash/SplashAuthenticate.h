/*
 * Adapts the application's sign-in to the interface the splash depends on, forwarding the call and
 * returning its observable as it is.
 */
#pragma once
// The splash's sign-in as the authentication action does it, unchanged.

#include "app/auth/Authenticate.h"
#include "app/di/Constructors.h"
#include "app/screens/splash/Authenticate.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::Splash {

class SplashAuthenticate final : public Authenticate {
  public:
    using Constructors = std::tuple<Application::Ctor<Application::Authenticate>>;
    // Takes the application's Authenticate, a different type from the base class of the same name.
    explicit SplashAuthenticate(std::shared_ptr<Application::Authenticate> authenticate)
        : authenticate_(std::move(authenticate)) {}

    Reactive::Observable<Application::UserDetails> Execute() override {
        return authenticate_->Execute();
    }

  private:
    std::shared_ptr<Application::Authenticate> authenticate_;
};

}  // namespace Norvale::Features::Splash

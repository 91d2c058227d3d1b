#pragma once
// Runs the start-up sequence each time the splash is shown, each step once the previous one has
// yielded: sign in, sync the feature toggles for the user, fetch the A/B campaign, synchronise the
// server clock, hand over to the home screen, announce "Authenticated". Hiding the splash cancels
// a sequence still running. A step that fails reports itself (the error popup) and ends without a
// value, so the sequence stops with the splash on screen; the two failures no step reports (the
// geo-IP lookup of a first sign-up, the toggles' sync) are reported here the same way, as HTTP
// errors with the popup, whose button runs the sequence again.
//
// Handing over hides the splash, which clears the presenter's subscriptions; the announcement is
// made in the same handler, after the hand-over, so the cut cannot lose it.

#include "app/features/ABTestingService.h"
#include "app/features/FeatureService.h"
#include "app/screens/splash/Authenticate.h"
#include "app/screens/splash/SplashScreen.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/clock/SynchronizeServerClock.h"
#include "app/shared/errors/ErrorReporter.h"
#include "platform_if/rx/CompositeDisposable.h"

#include <memory>

namespace Norvale::Features::Splash {

class SplashScreenPresenter : public std::enable_shared_from_this<SplashScreenPresenter> {
  public:
    // `screen` owns the presenter, so it outlives it. Present and Dispose are attached to the
    // screen's show and hide until the presenter is destroyed.
    SplashScreenPresenter(
        SplashScreen& screen, std::shared_ptr<Authenticate> authenticate,
        std::shared_ptr<Application::SynchronizeServerClock> synchronizeServerClock,
        std::shared_ptr<FeatureChecker::Domain::FeatureService> featureService,
        std::shared_ptr<FeatureChecker::Domain::ABTestingService> abTestingService,
        std::shared_ptr<Application::ApplicationEventBus> eventBus,
        std::shared_ptr<Application::Errors::ErrorReporter> errorReporter);

    // Ends a sequence still running.
    ~SplashScreenPresenter();
    SplashScreenPresenter(const SplashScreenPresenter&) = delete;
    SplashScreenPresenter& operator=(const SplashScreenPresenter&) = delete;

    void Present();
    void Dispose();

  private:
    SplashScreen& screen_;
    std::shared_ptr<Authenticate> authenticate_;
    std::shared_ptr<Application::SynchronizeServerClock> synchronizeServerClock_;
    std::shared_ptr<FeatureChecker::Domain::FeatureService> featureService_;
    std::shared_ptr<FeatureChecker::Domain::ABTestingService> abTestingService_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    std::shared_ptr<Application::Errors::ErrorReporter> errorReporter_;
    std::shared_ptr<Reactive::CompositeDisposable> disposables_ =
        std::make_shared<Reactive::CompositeDisposable>();
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Splash

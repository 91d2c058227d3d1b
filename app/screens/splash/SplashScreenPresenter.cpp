/*
 * Chains the start-up calls into one observable when the screen is shown and drops it when the
 * screen is hidden. `lifetime_` holds the two screen listeners and `disposables_` the running
 * sequence, so hiding ends the sequence and leaves the listeners attached for the next show. The
 * presenter must be owned by a shared_ptr, since the handlers reach it through a weak pointer.
 */
#include "app/screens/splash/SplashScreenPresenter.h"

#include "app/shared/bus/ApplicationEvents.h"

namespace Norvale::Features::Splash {

using FeatureChecker::Domain::Campaign;
using Functional::Maybe::Maybe;

SplashScreenPresenter::SplashScreenPresenter(
    SplashScreen& screen, std::shared_ptr<Authenticate> authenticate,
    std::shared_ptr<Application::SynchronizeServerClock> synchronizeServerClock,
    std::shared_ptr<FeatureChecker::Domain::FeatureService> featureService,
    std::shared_ptr<FeatureChecker::Domain::ABTestingService> abTestingService,
    std::shared_ptr<Application::ApplicationEventBus> eventBus,
    std::shared_ptr<Application::Errors::ErrorReporter> errorReporter)
    : screen_(screen),
      authenticate_(std::move(authenticate)),
      synchronizeServerClock_(std::move(synchronizeServerClock)),
      featureService_(std::move(featureService)),
      abTestingService_(std::move(abTestingService)),
      eventBus_(std::move(eventBus)),
      errorReporter_(std::move(errorReporter)) {
    lifetime_.Add(screen_.OnShow().AddListener([this] { Present(); }));
    lifetime_.Add(screen_.OnHide().AddListener([this] { Dispose(); }));
}

SplashScreenPresenter::~SplashScreenPresenter() {
    lifetime_.Dispose();
    disposables_->Dispose();
}

void SplashScreenPresenter::Present() {
    // The steps capture their services and not the presenter, so none of them depends on it still
    // being there.
    const auto features = featureService_;
    const auto campaign = abTestingService_;
    const auto synchronize = synchronizeServerClock_;
    // A strong pointer would form a cycle, as the presenter holds the subscription that holds the
    // handlers.
    const std::weak_ptr<SplashScreenPresenter> weak = weak_from_this();
    disposables_->Add(
        authenticate_->Execute()
            .SelectMany([features](const Application::UserDetails& account) {
                return features->Initialize(account.UserId().ToString());
            })
            .SelectMany(
                [campaign](const Reactive::Unit&) { return campaign->RefreshRemoteCampaign(); })
            .SelectMany([synchronize](const Maybe<Campaign>&) { return synchronize->Execute(); })
            .Subscribe(
                [weak](const Reactive::Unit&) {
                    // Locals: the hand-over below disposes this subscription, and with it this
                    // handler's captures.
                    const auto self = weak.lock();
                    // With the presenter gone, its reference to the screen may no longer be valid.
                    if (!self) return;
                    self->screen_.NavigateToGame();
                    self->eventBus_->Publish(Application::AuthenticatedEvent::Topic, nullptr);
                },
                [weak](std::exception_ptr error) {
                    if (const auto self = weak.lock()) {
                        self->errorReporter_->ReportCapturedError(
                            Application::Errors::ExceptionType::Http, error, true);
                    }
                }));
}

void SplashScreenPresenter::Dispose() {
    // Clear, unlike Dispose, leaves the container usable, so the next Present can add its sequence
    // to it.
    disposables_->Clear();
}

}  // namespace Norvale::Features::Splash

#include "app/screens/splash/SplashScreenPresenter.h"

#include "app/shared/bus/ApplicationEvents.h"

namespace Norvale::Features::Splash {

SplashScreenPresenter::SplashScreenPresenter(
    SplashScreen& screen, std::shared_ptr<Authenticate> authenticate,
    std::shared_ptr<Application::SynchronizeServerClock> synchronizeServerClock,
    std::shared_ptr<Application::ApplicationEventBus> eventBus)
    : screen_(screen),
      authenticate_(std::move(authenticate)),
      synchronizeServerClock_(std::move(synchronizeServerClock)),
      eventBus_(std::move(eventBus)) {}

void SplashScreenPresenter::Present() {
    const auto synchronize = synchronizeServerClock_;
    const std::weak_ptr<SplashScreenPresenter> weak = weak_from_this();
    disposables_->Add(authenticate_->Execute()
                          .SelectMany([synchronize](const Application::UserDetails&) {
                              return synchronize->Execute();
                          })
                          .Subscribe([weak](const Reactive::Unit&) {
                              // Locals: the hand-over below disposes this subscription, and with
                              // it this handler's captures.
                              const auto self = weak.lock();
                              if (!self) return;
                              self->screen_.NavigateToGame();
                              self->eventBus_->Publish(Application::AuthenticatedEvent::Topic,
                                                       nullptr);
                          }));
}

void SplashScreenPresenter::Dispose() {
    disposables_->Clear();
}

}  // namespace Norvale::Features::Splash

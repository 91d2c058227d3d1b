#pragma once
// Starts the purchases library for the signed-in player as soon as there is one: at once when an
// id is stored at start-up (and never again), else with every id stored later. A failed start is
// left to the host's unhandled-error handling: nothing is announced, and what waits on
// AfterInitialization waits on.

#include "app/di/Constructors.h"
#include "app/shared/account/UserIdProvider.h"
#include "economy/shop/Core/Services/PurchasingService.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/ReplaySubject.h"
#include "toolkit/web/PlatformServices.h"

#include <memory>

namespace Norvale::Features::Shop::Infrastructure {

class PlatformPurchasingService final : public Core::Services::PurchasingService {
  public:
    using Constructors =
        std::tuple<Application::Ctor<Platform::PlatformServices, Application::UserIdProvider>>;
    PlatformPurchasingService(std::shared_ptr<Platform::PlatformServices> platformServices,
                              std::shared_ptr<Application::UserIdProvider> userIdProvider);
    // Ends a start still under way, whose chain would otherwise outlive the service.
    ~PlatformPurchasingService() override;

    Reactive::Observable<Reactive::Unit> AfterInitialization() override;
    // Throws InvalidOperationException "value is not present" when no user id is stored.
    Reactive::Observable<Platform::Purchases::Domain::InAppPurchaseResult> Purchase(
        const std::string& barCode) override;

  private:
    void InitializeWith(const Application::UserId& userId);

    std::shared_ptr<Platform::PlatformServices> platformServices_;
    std::shared_ptr<Application::UserIdProvider> userIdProvider_;
    std::shared_ptr<Reactive::ReplaySubject<Reactive::Unit>> initialized_ =
        std::make_shared<Reactive::ReplaySubject<Reactive::Unit>>();
    Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Norvale::Features::Shop::Infrastructure

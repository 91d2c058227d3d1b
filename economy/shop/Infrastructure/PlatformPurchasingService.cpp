/*
 * Connects the player's id to the purchases library. The constructor either starts the library at
 * once or waits for id updates, and a completed start moves to the main thread before it is
 * published through a replay subject. Purchase does not wait for that signal: it reads the current
 * id on each call and goes straight to the library, so callers that need a started library wait on
 * AfterInitialization first.
 */
#include "economy/shop/Infrastructure/PlatformPurchasingService.h"

#include "platform/purchases/PlatformServicesExtensions.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/time/IFrameLoop.h"

#include <utility>

namespace Norvale::Features::Shop::Infrastructure {

using Platform::Purchases::PlatformServicesExtensions;

PlatformPurchasingService::PlatformPurchasingService(
    std::shared_ptr<Platform::PlatformServices> platformServices,
    std::shared_ptr<Application::UserIdProvider> userIdProvider)
    : platformServices_(std::move(platformServices)), userIdProvider_(std::move(userIdProvider)) {
    const auto userId = userIdProvider_->GetId();
    if (userId.HasValue()) {
        InitializeWith(userId.Value());
        return;
    }
    // The handler captures a raw `this`, which holds because the destructor disposes
    // `subscriptions_` before the members go.
    subscriptions_.Add(userIdProvider_->OnUserIdUpdate().Subscribe(
        [this](const Application::UserId& id) { InitializeWith(id); }));
}

PlatformPurchasingService::~PlatformPurchasingService() {
    subscriptions_.Dispose();
}

Reactive::Observable<Reactive::Unit> PlatformPurchasingService::AfterInitialization() {
    return initialized_->AsObservable();
}

Reactive::Observable<Platform::Purchases::Domain::InAppPurchaseResult>
PlatformPurchasingService::Purchase(const std::string& barCode) {
    Engine::ConsoleLog::Info("==== PlatformPurchasingService.Purchase");
    // The id is read before any observable exists, so a missing id throws out of this call instead
    // of arriving at the subscriber's error handler.
    const auto userId = userIdProvider_->GetId().Value().ToString();
    return PlatformServicesExtensions::Purchases(platformServices_)
        ->Purchase()
        ->Execute(userId, barCode);
}

// Each call adds a start beside the earlier ones and cancels none, so two stored ids can produce
// two units.
void PlatformPurchasingService::InitializeWith(const Application::UserId& userId) {
    Engine::ConsoleLog::Info("Initializing purchasing service");
    // No error handler: a failed start reaches the host's handling of unhandled errors.
    subscriptions_.Add(PlatformServicesExtensions::Purchases(platformServices_)
                           ->InitializePurchases()
                           ->Execute(userId.ToString())
                           .ObserveOn(Platform::CurrentFrameLoop().MainThreadScheduler())
                           .Subscribe([initialized = initialized_](const Reactive::Unit&) {
                               Engine::ConsoleLog::Info("Purchasing service initialized!");
                               initialized->OnNext(Reactive::Unit{});
                           }));
}

}  // namespace Norvale::Features::Shop::Infrastructure

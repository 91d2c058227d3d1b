/*
 * Builds the purchases library's objects on demand and wires them together. Accessors with a slot
 * of their own fill it through Once, and while doing so ask other accessors for what they need, so
 * one request can create a whole chain. The chain runs from the actions through the domain
 * services down to the shop service and the registry, which need no other accessor, so it cannot
 * loop.
 */
#include "platform/purchases/PurchaseService.h"

#include "platform/purchases/Infrastructure/InMemoryRegistry.h"
#include "platform/purchases/Infrastructure/PlatformShopService.h"

namespace Norvale::Platform::Purchases {

namespace {

template <class T, class Make>
const std::shared_ptr<T>& Once(std::shared_ptr<T>& slot, Make make) {
    // The slot is set after make returns, so a factory that throws leaves it empty and the next
    // call tries again. There is no lock, which is why calls must stay on one thread.
    if (!slot) slot = make();
    return slot;
}

}  // namespace

PurchaseService::PurchaseService(const PlatformServices& platformServices)
    : apiUrl_(platformServices.ApiUrl()),
      gameId_(platformServices.GameId()),
      webClient_(platformServices.WebClient()) {}

std::shared_ptr<Actions::InitializePurchases> PurchaseService::InitializePurchases() {
    return Once(initializePurchases_, [this] {
        return std::make_shared<Actions::InitializePurchases>(ShopService(), RegistrationService());
    });
}

std::shared_ptr<Actions::GetProducts> PurchaseService::GetProducts() {
    return Once(getProducts_,
                [this] { return std::make_shared<Actions::GetProducts>(Registry()); });
}

std::shared_ptr<Actions::GetIAPProducts> PurchaseService::GetIapProducts() {
    return Once(getIapProducts_,
                [this] { return std::make_shared<Actions::GetIAPProducts>(Registry()); });
}

std::shared_ptr<Actions::GetExchangeProducts> PurchaseService::GetExchangeProducts() {
    return Once(getExchangeProducts_,
                [this] { return std::make_shared<Actions::GetExchangeProducts>(Registry()); });
}

std::shared_ptr<Actions::Purchase> PurchaseService::Purchase() {
    return Once(purchase_, [this] {
        // Takes the same registry that initialisation fills, so the barcodes a listing gives out
        // can be found here.
        return std::make_shared<Actions::Purchase>(Registry(), StorePurchaseService());
    });
}

std::shared_ptr<Actions::Exchange> PurchaseService::Exchange() {
    return Once(exchange_, [this] {
        return std::make_shared<Actions::Exchange>(Registry(), ExchangeProcessing());
    });
}

std::shared_ptr<Domain::Services::IIAPPurchaseService> PurchaseService::GetIapPurchaseService() {
    return StorePurchaseService();
}

std::shared_ptr<Domain::Services::IPriceLocalizationService>
PurchaseService::GetPriceLocalizationService() {
    // Both interface getters hand out one object, seen through two interfaces.
    return StorePurchaseService();
}

std::shared_ptr<Domain::Services::IShopService> PurchaseService::ShopService() {
    // No scheduler: the catalogue is read on the thread pool.
    return Once(shopService_, [this] {
        return std::make_shared<Infrastructure::PlatformShopService>(apiUrl_, gameId_, webClient_);
    });
}

std::shared_ptr<Domain::Services::IShopRegistryService> PurchaseService::Registry() {
    return Once(registry_, [] { return std::make_shared<Infrastructure::InMemoryRegistry>(); });
}

std::shared_ptr<Infrastructure::PlatformInAPPurchaseService>
PurchaseService::StorePurchaseService() {
    return Once(storePurchaseService_, [this] {
        return std::make_shared<Infrastructure::PlatformInAPPurchaseService>(ShopService(),
                                                                             Registry());
    });
}

std::shared_ptr<Domain::Services::ProductRegistrationService>
PurchaseService::RegistrationService() {
    return Once(registrationService_, [this] {
        // The store service is passed twice because it fills two roles; both calls return the same
        // object, whichever argument is evaluated first.
        return std::make_shared<Domain::Services::ProductRegistrationService>(
            StorePurchaseService(), Registry(), StorePurchaseService());
    });
}

std::shared_ptr<Domain::Services::ExchangeProcessingService> PurchaseService::ExchangeProcessing() {
    return Once(exchangeProcessing_, [this] {
        // Shares the shop service with initialisation and purchases, so trades use the same
        // address and client.
        return std::make_shared<Domain::Services::ExchangeProcessingService>(ShopService());
    });
}

}  // namespace Norvale::Platform::Purchases

#pragma once
// The purchases library's entry point for the game: the actions that initialise the catalogue,
// list it, buy a store product and trade for a product, all over one registry, one shop service
// and one store purchase service, each made on first use. Main thread only.
//
//   auto purchases = PlatformServicesExtensions::Purchases(PlatformServices::Instance());
//   purchases->InitializePurchases()->Execute(userId)                       // one unit
//       .SelectMany([=](auto) { return purchases->GetProducts()->Execute(); });
//   purchases->Purchase()->Execute(userId, product->BarCode);               // InAppPurchaseResult
//   purchases->Exchange()->Execute(userId, product->BarCode);               // ExchangeResult
//
// - The game reaches the library only through the process's facade: `auto purchases =
//   PlatformServicesExtensions::Purchases(PlatformServices::Instance());` (the first record wins).
//   Run `purchases->InitializePurchases()->Execute(userId)` (the decimal user id; one unit once the
//   catalogue is read, registered with the store and priced), then list with `GetProducts()`
//   (`Domain::PurchasablePtr`s: exchange products first, then store products; cast to
//   `Domain::IAPProduct` / `Domain::ExchangeProduct`), `GetIapProducts()`, `GetExchangeProducts()`,
//   and buy by barcode: `Purchase()->Execute(userId, barcode)` gives an `InAppPurchaseResult`
//   (catalogue price as a float), `Exchange()->Execute(userId, barcode)` an `ExchangeResult`
//   (`Items` gained, `RemovedItems` given). Failures are the types of `Domain/Errors.h`; statuses
//   400 and 601 to 605 are mapped there. Every action is virtual with a protected default
//   constructor, so a test double derives from it.
// - Threads: the catalogue is read on the thread pool, registration and purchases end on the main
//   thread, trades where the web client delivers (the main thread); move results to the main thread
//   before touching views.
// - Items, tags and payment-method lists are shared (`Domain::ItemList` is a `shared_ptr<const
//   vector<Item>>`): equality of products and purchasables compares lists by identity, as their
//   hashes do.
// - The phone's store is `Engine::Purchasing::InAppStore` (`platform_if/store/InAppStore.h`); the
//   host's is `Norvale::Host::ScriptedInAppStore` (`AddProduct({.Id, .StoreSpecificId, .Available,
//   .LocalizedPrice, .IsoCurrency})`, `SetInitializationFailure(reason)`, `FailPurchases(reason)` /
//   `ApprovePurchases()`, `AddUnconfirmedPurchase(id)`, `RedeliverUnconfirmed()`, `Calls()`,
//   `Unconfirmed()`); every answer is posted to the frame loop. `ClientPlatform` installs an empty
//   one.
// - Tests: `Testing::PurchasesScope` (`testing/PurchasesTestSupport.h`) installs a scripted store,
//   starts the facade and the store's controller afresh and puts all back; `Service(apiUrl)` gives
//   the facade. `Testing::Record(stream)` / `RunToEnd(host, stream)` record streams that deliver on
//   any thread. Test back-end: under "/pf/<world>/games/<game>": GET "products" (scripted, at first
//   []), POST "users/<id>/purchases/android" ("purchases": 200, 603 for a malformed body, 604 for a
//   receipt seen before) and POST "users/<id>/trades" ("trades": 200, 602 for a malformed body);
//   `ScriptedRoute(host, "purchases", world).Answer(601, "{}")` makes either answer a status.

#include "platform/purchases/Actions/Exchange.h"
#include "platform/purchases/Actions/InitializePurchases.h"
#include "platform/purchases/Actions/ListActions.h"
#include "platform/purchases/Actions/Purchase.h"
#include "platform/purchases/Domain/Services/ExchangeProcessingService.h"
#include "platform/purchases/Domain/Services/IIAPPurchaseService.h"
#include "platform/purchases/Domain/Services/IPriceLocalizationService.h"
#include "platform/purchases/Domain/Services/IShopRegistryService.h"
#include "platform/purchases/Domain/Services/IShopService.h"
#include "platform/purchases/Domain/Services/ProductRegistrationService.h"
#include "platform/purchases/Infrastructure/PlatformInAPPurchaseService.h"
#include "toolkit/web/PlatformServices.h"

#include <memory>
#include <string>

namespace Norvale::Platform::Purchases {

class PurchaseService {
  public:
    // Copies the record's base address, game code and web client.
    explicit PurchaseService(const PlatformServices& platformServices);

    std::shared_ptr<Actions::InitializePurchases> InitializePurchases();
    std::shared_ptr<Actions::GetProducts> GetProducts();
    std::shared_ptr<Actions::GetIAPProducts> GetIapProducts();
    std::shared_ptr<Actions::GetExchangeProducts> GetExchangeProducts();
    std::shared_ptr<Actions::Purchase> Purchase();
    std::shared_ptr<Actions::Exchange> Exchange();
    std::shared_ptr<Domain::Services::IIAPPurchaseService> GetIapPurchaseService();
    std::shared_ptr<Domain::Services::IPriceLocalizationService> GetPriceLocalizationService();

  private:
    std::shared_ptr<Domain::Services::IShopService> ShopService();
    std::shared_ptr<Domain::Services::IShopRegistryService> Registry();
    std::shared_ptr<Infrastructure::PlatformInAPPurchaseService> StorePurchaseService();
    std::shared_ptr<Domain::Services::ProductRegistrationService> RegistrationService();
    std::shared_ptr<Domain::Services::ExchangeProcessingService> ExchangeProcessing();

    const std::string apiUrl_;
    const std::string gameId_;
    const std::shared_ptr<Web::Client::IWebClient> webClient_;

    std::shared_ptr<Actions::InitializePurchases> initializePurchases_;
    std::shared_ptr<Actions::Exchange> exchange_;
    std::shared_ptr<Actions::Purchase> purchase_;
    std::shared_ptr<Actions::GetExchangeProducts> getExchangeProducts_;
    std::shared_ptr<Actions::GetIAPProducts> getIapProducts_;
    std::shared_ptr<Actions::GetProducts> getProducts_;
    std::shared_ptr<Domain::Services::IShopService> shopService_;
    std::shared_ptr<Domain::Services::ProductRegistrationService> registrationService_;
    std::shared_ptr<Infrastructure::PlatformInAPPurchaseService> storePurchaseService_;
    std::shared_ptr<Domain::Services::IShopRegistryService> registry_;
    std::shared_ptr<Domain::Services::ExchangeProcessingService> exchangeProcessing_;
};

}  // namespace Norvale::Platform::Purchases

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

#pragma once
// The client of the platform's shop service, under the platform API base address:
//   GET  /games/<game>/products                          the catalogue, a JSON array of products
//   POST /games/<game>/users/<user>/purchases/android    a store purchase's receipt, for validation
//   POST /games/<game>/users/<user>/trades               {"productId", "paymentMethodId"}
// Request bodies are built on the thread pool; the catalogue is observed and read on the given
// scheduler (the thread pool when none is given); the platform's refusals become the domain's
// failures, one status after the other in the order of the tables below.

#include "platform/purchases/Domain/Services/IShopService.h"
#include "platform_if/rx/Scheduler.h"
#include "toolkit/web/ReactiveWebClient.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale::Platform::Purchases::Infrastructure {

class PlatformShopService final : public Domain::Services::IShopService {
  public:
    static constexpr const char* ProductResource = "/games/:gameId/products";
    static constexpr const char* InAppPurchaseResources =
        "/games/:gameId/users/:userId/purchases/android";
    static constexpr const char* ExchangeResources = "/games/:gameId/users/:userId/trades";

    PlatformShopService(std::string apiUrl, std::string gameId,
                        std::shared_ptr<Web::Client::IWebClient> webClient,
                        Reactive::SchedulerPtr scheduler = nullptr);

    Reactive::Observable<std::vector<Domain::Product>> GetProducts() override;
    // 400 InsufficientFoundsException, 601 UnexpectedPurchaseException, 602
    // ProductNotFoundException, 605 InsufficientFoundsException.
    Reactive::Observable<Reactive::Unit> Exchange(const std::string& userId,
                                                  const std::string& productId,
                                                  const std::string& paymentMethodId) override;
    // 400 InsufficientFoundsException, 601 UnexpectedPurchaseException, 602
    // ProductNotFoundException, 603 InvalidPurchaseReceiptException, 604
    // PurchaseAlreadyProcessedException. A payload of no known kind fails with
    // InvalidPayloadException.
    Reactive::Observable<Reactive::Unit> Purchase(
        const std::string& userId,
        std::shared_ptr<const Domain::InAppPurchasePayload> payload) override;

    // The catalogue in the answer's order; throws the JSON layer's failure for a body that is
    // not an array of product objects or lacks a member a product needs.
    static std::vector<Domain::Product> ReadCatalogue(std::string_view body);
    // The compact validation body of a payload, members in the platform's order.
    static std::string PurchaseBody(const Domain::InAppPurchasePayload& payload);

  private:
    std::string apiUrl_;
    std::string gameId_;
    std::shared_ptr<Web::Client::IWebClient> webClient_;
    Reactive::SchedulerPtr scheduler_;
};

}  // namespace Norvale::Platform::Purchases::Infrastructure

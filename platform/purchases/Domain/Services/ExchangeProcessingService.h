#pragma once
// A trade: asks the platform to take the payment method's items and give the product's.

#include "platform/purchases/Domain/Orders.h"
#include "platform/purchases/Domain/ProductRecords.h"
#include "platform/purchases/Domain/Services/IShopService.h"

#include <memory>
#include <string>

namespace Norvale::Platform::Purchases::Domain::Services {

class ExchangeProcessingService {
  public:
    explicit ExchangeProcessingService(std::shared_ptr<IShopService> shopService)
        : shopService_(std::move(shopService)) {}
    virtual ~ExchangeProcessingService() = default;

    // The platform's failures pass through unchanged.
    virtual Reactive::Observable<ExchangeResult> Process(const std::string& userId,
                                                         const ExchangeProductRecord& record);

  private:
    std::shared_ptr<IShopService> shopService_;
};

}  // namespace Norvale::Platform::Purchases::Domain::Services

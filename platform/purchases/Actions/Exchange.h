#pragma once
// Trades for an exchange product by its barcode: yields the items gained and the items given.
// Fails with ProductNotFoundException for a barcode the current catalogue does not hold.

#include "platform/purchases/Domain/Orders.h"
#include "platform/purchases/Domain/Services/ExchangeProcessingService.h"
#include "platform/purchases/Domain/Services/IShopRegistryService.h"

#include <memory>
#include <string>

namespace Norvale::Platform::Purchases::Actions {

class Exchange {
  public:
    Exchange(std::shared_ptr<Domain::Services::IShopRegistryService> registry,
             std::shared_ptr<Domain::Services::ExchangeProcessingService> processing)
        : registry_(std::move(registry)), processing_(std::move(processing)) {}
    virtual ~Exchange() = default;

    virtual Reactive::Observable<Domain::ExchangeResult> Execute(const std::string& userId,
                                                                 const std::string& barcode);

  protected:
    Exchange() = default;

  private:
    std::shared_ptr<Domain::Services::IShopRegistryService> registry_;
    std::shared_ptr<Domain::Services::ExchangeProcessingService> processing_;
};

}  // namespace Norvale::Platform::Purchases::Actions

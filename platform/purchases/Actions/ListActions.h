#pragma once
// The current catalogue as the game lists it, on the subscribing thread; empty before the first
// registration.

#include "platform/purchases/Domain/Services/IShopRegistryService.h"

#include <memory>
#include <vector>

namespace Norvale::Platform::Purchases::Actions {

// Exchange products first, then store products.
class GetProducts {
  public:
    explicit GetProducts(std::shared_ptr<Domain::Services::IShopRegistryService> registry)
        : registry_(std::move(registry)) {}
    virtual ~GetProducts() = default;
    virtual Reactive::Observable<std::vector<Domain::PurchasablePtr>> Execute() {
        return registry_->GetPurchasables();
    }

  protected:
    GetProducts() = default;

  private:
    std::shared_ptr<Domain::Services::IShopRegistryService> registry_;
};

class GetIAPProducts {
  public:
    explicit GetIAPProducts(std::shared_ptr<Domain::Services::IShopRegistryService> registry)
        : registry_(std::move(registry)) {}
    virtual ~GetIAPProducts() = default;
    virtual Reactive::Observable<std::vector<Domain::IAPProductPtr>> Execute() {
        return registry_->GetIapProducts();
    }

  protected:
    GetIAPProducts() = default;

  private:
    std::shared_ptr<Domain::Services::IShopRegistryService> registry_;
};

class GetExchangeProducts {
  public:
    explicit GetExchangeProducts(std::shared_ptr<Domain::Services::IShopRegistryService> registry)
        : registry_(std::move(registry)) {}
    virtual ~GetExchangeProducts() = default;
    virtual Reactive::Observable<std::vector<Domain::ExchangeProductPtr>> Execute() {
        return registry_->GetExchangeProducts();
    }

  protected:
    GetExchangeProducts() = default;

  private:
    std::shared_ptr<Domain::Services::IShopRegistryService> registry_;
};

}  // namespace Norvale::Platform::Purchases::Actions

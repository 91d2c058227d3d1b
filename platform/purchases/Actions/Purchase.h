#pragma once
// Buys a store product by its barcode: the store purchase, validated by the platform and
// confirmed, yields what was bought with the catalogue's price. Fails with
// ProductNotFoundException for a barcode the current catalogue does not hold.

#include "platform/purchases/Domain/Orders.h"
#include "platform/purchases/Domain/Services/IIAPPurchaseService.h"
#include "platform/purchases/Domain/Services/IShopRegistryService.h"

#include <memory>
#include <string>

namespace Norvale::Platform::Purchases::Actions {

class Purchase {
  public:
    Purchase(std::shared_ptr<Domain::Services::IShopRegistryService> registry,
             std::shared_ptr<Domain::Services::IIAPPurchaseService> iapService)
        : registry_(std::move(registry)), iapService_(std::move(iapService)) {}
    virtual ~Purchase() = default;

    // `userId` is the decimal text of the player's id; on the main thread.
    virtual Reactive::Observable<Domain::InAppPurchaseResult> Execute(const std::string& userId,
                                                                      const std::string& barcode);

  protected:
    Purchase() = default;

  private:
    std::shared_ptr<Domain::Services::IShopRegistryService> registry_;
    std::shared_ptr<Domain::Services::IIAPPurchaseService> iapService_;
};

}  // namespace Norvale::Platform::Purchases::Actions

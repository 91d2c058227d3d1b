#pragma once
// Reads the catalogue and registers it with the store and the registry; run it (with the
// player's user id) and wait for its unit before listing or buying. Running it again replaces the
// catalogue and every barcode.

#include "platform/purchases/Domain/Services/IShopService.h"
#include "platform/purchases/Domain/Services/ProductRegistrationService.h"

#include <memory>
#include <string>

namespace Norvale::Platform::Purchases::Actions {

class InitializePurchases {
  public:
    InitializePurchases(std::shared_ptr<Domain::Services::IShopService> shopService,
                        std::shared_ptr<Domain::Services::ProductRegistrationService> registration)
        : shopService_(std::move(shopService)), registration_(std::move(registration)) {}
    virtual ~InitializePurchases() = default;

    virtual Reactive::Observable<Reactive::Unit> Execute(const std::string& userId);

  protected:
    InitializePurchases() = default;

  private:
    std::shared_ptr<Domain::Services::IShopService> shopService_;
    std::shared_ptr<Domain::Services::ProductRegistrationService> registration_;
};

}  // namespace Norvale::Platform::Purchases::Actions

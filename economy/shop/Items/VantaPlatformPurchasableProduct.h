/*
 * Wraps a shared shop entry and passes its loading, clicks, errors and purchase events straight
 * through, while the entry does the work. InitializeWith looks the product up by the stored id, so
 * the entry is filled when the answer arrives, which need not be before the call returns.
 */
#pragma once
// A shop entry bound to one catalogue product by its id, outside the shop list.

#include "economy/shop/Items/PlatformPurchasableProduct.h"

#include <memory>
#include <string>

namespace Norvale::Features::Shop::Items {

class VantaPlatformPurchasableProduct final : public Scene::Component {
  public:
    VantaPlatformPurchasableProduct(std::shared_ptr<PlatformPurchasableProduct> purchasableProduct,
                                    std::string productId);
    ~VantaPlatformPurchasableProduct() override;

    // Initialises the held entry with the catalogue's product of the id (none when absent).
    void InitializeWith(const std::string& userId);
    // The entry is used without a null check here and in the forwarders below, so the constructor
    // must be given one.
    void Load() { purchasableProduct_->Load(); }
    void Unload() { purchasableProduct_->Unload(); }

    Reactive::Observable<ExchangePurchasableProduct> OnExchangeClicked() const {
        return purchasableProduct_->OnExchangeClicked();
    }
    Reactive::Observable<IAPPurchasableProduct> OnIAPClicked() const {
        return purchasableProduct_->OnIAPClicked();
    }
    Reactive::Observable<std::exception_ptr> OnError() const {
        return purchasableProduct_->OnError();
    }
    Reactive::Observable<Platform::Purchases::Domain::IAPProductPtr> OnPurchased() const {
        return purchasableProduct_->OnPurchased();
    }
    Reactive::Observable<Platform::Purchases::Domain::IAPProductPtr> OnPurchasing() const {
        return purchasableProduct_->OnPurchasing();
    }
    Reactive::Observable<Platform::Purchases::Domain::ExchangeProductPtr> OnExchanged() const {
        return purchasableProduct_->OnExchanged();
    }
    Reactive::Observable<Platform::Purchases::Domain::ExchangeProductPtr> OnExchanging() const {
        return purchasableProduct_->OnExchanging();
    }

  private:
    // Keeps the entry alive as long as this component; the request refers to it only weakly.
    std::shared_ptr<PlatformPurchasableProduct> purchasableProduct_;
    std::string productId_;
    // The latest lookup, null until the first InitializeWith; the next call or the destructor
    // disposes it.
    Reactive::DisposablePtr request_;
};

}  // namespace Norvale::Features::Shop::Items

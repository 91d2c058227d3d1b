#pragma once
// Chooses what the shop list shows: the products tagged "shop" (in any case) that grant exactly
// one good, one category per good in the order the catalogue first names it, each ordered by
// quantity (ties keep the catalogue's order). A good whose id is not usable is left out and
// logged.

#include "economy/shop/Catalogue/IPlatformShop.h"

#include <string_view>

namespace Norvale::Features::Shop::Catalogue {

class PlatformShopPresenter {
  public:
    static constexpr std::string_view ShopTag = "shop";

    explicit PlatformShopPresenter(IPlatformShop& view) : view_(view) {}

    void InitializeCategoriesAndPacks(
        const std::vector<Platform::Purchases::Domain::PurchasablePtr>& products);
    void PresentPurchasables(
        const std::vector<Platform::Purchases::Domain::PurchasablePtr>& products) {
        InitializeCategoriesAndPacks(products);
    }
    void OnError(std::exception_ptr error) { view_.NotifyError(std::move(error)); }

  private:
    IPlatformShop& view_;
};

}  // namespace Norvale::Features::Shop::Catalogue

#pragma once
// A shop entry for a product of one good: its preview shows the good's quantity with the tier
// picture of that quantity.

#include "economy/shop/Items/ItemPreview.h"
#include "economy/shop/Items/PlatformPurchasableProduct.h"

#include <memory>
#include <string>

namespace Norvale::Features::Shop::Items {

class PlatformPurchasableSingle final : public PlatformPurchasableProduct {
  public:
    PlatformPurchasableSingle(PurchasableProductFields fields,
                              std::shared_ptr<ItemPreview> itemPreview);

  protected:
    void OnInitialization(const std::string& userId,
                          const Platform::Purchases::Domain::PurchasablePtr& product) override;

  private:
    std::shared_ptr<ItemPreview> itemPreview_;
};

}  // namespace Norvale::Features::Shop::Items

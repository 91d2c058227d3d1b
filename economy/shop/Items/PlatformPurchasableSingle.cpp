/*
 * Draws a product of one good through the preview it was given, and unlike the pack creates no
 * objects.
 */
#include "economy/shop/Items/PlatformPurchasableSingle.h"

#include <utility>

namespace Norvale::Features::Shop::Items {

PlatformPurchasableSingle::PlatformPurchasableSingle(PurchasableProductFields fields,
                                                     std::shared_ptr<ItemPreview> itemPreview)
    : PlatformPurchasableProduct(std::move(fields)), itemPreview_(std::move(itemPreview)) {}

void PlatformPurchasableSingle::OnInitialization(
    const std::string&, const Platform::Purchases::Domain::PurchasablePtr& product) {
    // A product without goods leaves the preview as the template set it.
    if (!product || !product->Items || product->Items->empty()) return;
    // Passing no picture makes the preview choose from its tiers by quantity.
    itemPreview_->Load(product->Items->front().Quantity, std::nullopt);
}

}  // namespace Norvale::Features::Shop::Items

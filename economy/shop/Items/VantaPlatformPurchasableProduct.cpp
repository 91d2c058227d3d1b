/*
 * Fetches the product list and hands the held entry the product whose id matches. Entry and id are
 * fixed at construction; each InitializeWith starts a fresh request that replaces the one before.
 */
#include "economy/shop/Items/VantaPlatformPurchasableProduct.h"

#include "platform/purchases/PlatformServicesExtensions.h"

#include <utility>

namespace Norvale::Features::Shop::Items {

using Platform::Purchases::Domain::PurchasablePtr;

VantaPlatformPurchasableProduct::VantaPlatformPurchasableProduct(
    std::shared_ptr<PlatformPurchasableProduct> purchasableProduct, std::string productId)
    : purchasableProduct_(std::move(purchasableProduct)), productId_(std::move(productId)) {}

VantaPlatformPurchasableProduct::~VantaPlatformPurchasableProduct() {
    // Stops a request still running, so the entry is not filled after this component is gone.
    if (request_) request_->Dispose();
}

void VantaPlatformPurchasableProduct::InitializeWith(const std::string& userId) {
    if (request_) request_->Dispose();
    // The callback holds the entry weakly and has its own copies of both ids, so it neither keeps
    // the entry alive nor reaches into this component.
    const std::weak_ptr<PlatformPurchasableProduct> item = purchasableProduct_;
    request_ = Platform::Purchases::PlatformServicesExtensions::Purchases(
                   Platform::PlatformServices::Instance())
                   ->GetProducts()
                   ->Execute()
                   .Subscribe([item, userId,
                               id = productId_](const std::vector<PurchasablePtr>& products) {
                       const auto held = item.lock();
                       if (!held) return;
                       // The first match wins and null products are skipped; without a match the
                       // entry is initialised with null.
                       PurchasablePtr found;
                       for (const auto& product : products) {
                           if (product && product->Id == id) {
                               found = product;
                               break;
                           }
                       }
                       held->InitializeWith(userId, found);
                   });
}

}  // namespace Norvale::Features::Shop::Items

/*
 * Holds what a store handed over for a purchase, so that it can be passed on for validation. The
 * base class takes the ids and the price, and the derived types add a receipt or signature where
 * their store has one. Strings are moved in, and the getters return references that are valid only
 * while the payload lives.
 */
#pragma once
// The purchase payloads of each store, as the platform validates them. This program's store flow
// makes only Google Play payloads.

#include "platform/purchases/Domain/InAppPurchasePayload.h"

#include <string>
#include <utility>

namespace Norvale::Platform::Purchases::Infrastructure::Payload {

class GooglePlayPayload final : public Domain::InAppPurchasePayload {
  public:
    // The signature comes before the receipt here, while the fields are declared the other way
    // round. Both are strings, so swapped arguments would still compile.
    GooglePlayPayload(std::string productId, std::string storeProductId, std::string signature,
                      std::string receipt, std::string price)
        : InAppPurchasePayload(std::move(productId), std::move(storeProductId), std::move(price)),
          receipt_(std::move(receipt)),
          signature_(std::move(signature)) {}

    // The store's purchase data.
    const std::string& Receipt() const { return receipt_; }
    const std::string& Signature() const { return signature_; }

  private:
    std::string receipt_;
    std::string signature_;
};

class ApplePayload final : public Domain::InAppPurchasePayload {
  public:
    ApplePayload(std::string productId, std::string storeProductId, std::string receipt,
                 std::string price)
        : InAppPurchasePayload(std::move(productId), std::move(storeProductId), std::move(price)),
          receipt_(std::move(receipt)) {}

    const std::string& Receipt() const { return receipt_; }

  private:
    std::string receipt_;
};

// Carries the two ids and has no receipt.
class VantaStorePayload final : public Domain::InAppPurchasePayload {
  public:
    VantaStorePayload(std::string productId, std::string storeProductId)
        : InAppPurchasePayload(std::move(productId), std::move(storeProductId), std::string()) {}
};

}  // namespace Norvale::Platform::Purchases::Infrastructure::Payload

#pragma once
// What is sent to the platform to validate a store purchase. Its kinds, one per store, are in
// Infrastructure/Payload.

#include <string>
#include <utility>

namespace Norvale::Platform::Purchases::Domain {

class InAppPurchasePayload {
  public:
    virtual ~InAppPurchasePayload() = default;

    // The catalogue id.
    const std::string& ProductId() const { return productId_; }
    const std::string& StoreProductId() const { return storeProductId_; }
    // The store's price text.
    const std::string& Price() const { return price_; }

  protected:
    InAppPurchasePayload(std::string productId, std::string storeProductId, std::string price)
        : productId_(std::move(productId)),
          storeProductId_(std::move(storeProductId)),
          price_(std::move(price)) {}

  private:
    std::string productId_;
    std::string storeProductId_;
    std::string price_;
};

}  // namespace Norvale::Platform::Purchases::Domain

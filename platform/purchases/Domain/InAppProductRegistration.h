#pragma once
// A store product id with its kind, as registered with the phone's store.

#include <string>
#include <utility>

namespace Norvale::Platform::Purchases::Domain {

enum class ProductType { CONSUMABLE = 0, NON_CONSUMABLE = 1 };

class InAppProductRegistration {
  public:
    static InAppProductRegistration AsConsumableProduct(std::string storeProductId) {
        return {std::move(storeProductId), ProductType::CONSUMABLE};
    }
    static InAppProductRegistration AsNonConsumableProduct(std::string storeProductId) {
        return {std::move(storeProductId), ProductType::NON_CONSUMABLE};
    }

    bool IsConsumable() const { return type_ == ProductType::CONSUMABLE; }
    bool IsNonConsumable() const { return type_ == ProductType::NON_CONSUMABLE; }
    // The store product id.
    const std::string& GetProductId() const { return productId_; }
    ProductType GetProductType() const { return type_; }

  private:
    InAppProductRegistration(std::string productId, ProductType type)
        : productId_(std::move(productId)), type_(type) {}

    std::string productId_;
    ProductType type_;
};

}  // namespace Norvale::Platform::Purchases::Domain

#pragma once
// What the game lists and buys: a purchasable is addressed by its barcode, the registry key that
// is valid until the next catalogue registration of its kind.
//
//   for (const auto& purchasable : products) {
//       if (auto store = std::dynamic_pointer_cast<const IAPProduct>(purchasable)) ...
//   }

#include "platform/purchases/Domain/Item.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Platform::Purchases::Domain {

class Purchasable {
  public:
    virtual ~Purchasable() = default;

    std::string BarCode;
    // The catalogue product id.
    std::string Id;
    std::string Title;
    std::string Description;
    TagList Tags;
    // What it grants.
    ItemList Items;

    // Only objects of the same concrete kind can be equal; lists compare by identity.
    virtual bool Equals(const Purchasable& other) const;
    virtual std::int32_t GetHashCode() const;
    bool operator==(const Purchasable& other) const { return Equals(other); }

  protected:
    Purchasable() = default;
    Purchasable(const Purchasable&) = default;
    bool SameBase(const Purchasable& other) const;
};

class IAPProduct final : public Purchasable {
  public:
    IAPProduct() = default;

    std::string StoreProductId;
    // The catalogue price.
    float Price = 0;
    // The store's price text.
    std::string PriceLocalized;

    const std::string& GetProductId() const { return Id; }
    float GetPrice() const { return Price; }
    const std::string& GetStoreProductId() const { return StoreProductId; }

    // BarCode and Price take no part: two store products that differ only there are equal.
    bool Equals(const Purchasable& other) const override;
    std::int32_t GetHashCode() const override;
};

class ExchangeProduct final : public Purchasable {
  public:
    ExchangeProduct() = default;

    // What a trade takes from the player.
    ItemList ExchangeItems;

    const std::string& GetProductId() const { return Id; }

    bool Equals(const Purchasable& other) const override;
    std::int32_t GetHashCode() const override;
};

using PurchasablePtr = std::shared_ptr<const Purchasable>;
using IAPProductPtr = std::shared_ptr<const IAPProduct>;
using ExchangeProductPtr = std::shared_ptr<const ExchangeProduct>;

}  // namespace Norvale::Platform::Purchases::Domain

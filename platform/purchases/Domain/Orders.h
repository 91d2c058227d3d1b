#pragma once
// A store purchase and a trade under way, and what each gives back to the game.

#include "platform/purchases/Domain/Item.h"
#include "platform/purchases/Domain/ProductRecords.h"

#include <string>
#include <utility>

namespace Norvale::Platform::Purchases::Domain {

struct PurchaseOrder {
    std::string StoreProductId;
    std::string ProductId;
    std::string PaymentMethodId;
    // The catalogue price.
    float Price = 0;
    ItemList Items;

    static PurchaseOrder From(const IAPProductRecord& record) {
        return {record.GetStoreProductId(), record.GetProductId(), record.GetPaymentMethodId(),
                record.GetPrice(), record.GetItems()};
    }
};

struct InAppPurchaseResult {
    std::string ProductId;
    ItemList Items;
    std::string PaymentMethodId;
    std::string StoreProductId;
    // The catalogue price, not the store's price text.
    float Price = 0;

    static InAppPurchaseResult From(const PurchaseOrder& order) {
        return {order.ProductId, order.Items, order.PaymentMethodId, order.StoreProductId,
                order.Price};
    }
};

class ExchangeOrder {
  public:
    explicit ExchangeOrder(const ExchangeProductRecord& record)
        : goods_(record.GetItems()),
          exchangeItems_(record.GetExchangeItems()),
          productId_(record.GetProductId()),
          paymentMethodId_(record.GetPaymentMethodId()) {}

    // What the player gains.
    const ItemList& GetItems() const { return goods_; }
    // What the player gives.
    const ItemList& GetExchangeItems() const { return exchangeItems_; }
    const std::string& GetProductId() const { return productId_; }
    // The payment method's id.
    const std::string& GetPaymentMethod() const { return paymentMethodId_; }

  private:
    ItemList goods_;
    ItemList exchangeItems_;
    std::string productId_;
    std::string paymentMethodId_;
};

struct ExchangeResult {
    std::string PaymentMethodId;
    std::string ProductId;
    // The goods gained.
    ItemList Items;
    // The items given.
    ItemList RemovedItems;
};

}  // namespace Norvale::Platform::Purchases::Domain

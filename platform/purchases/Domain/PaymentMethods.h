#pragma once
// The ways a catalogue product can be paid: through the phone's store (validated afterwards by
// the platform) or by a trade of game items.

#include "platform/purchases/Domain/Item.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Platform::Purchases::Domain::PaymentMethods {

class PaymentMethod {
  public:
    virtual ~PaymentMethod() = default;

    // "IN_APP_ANDROID" or "TRADE".
    const std::string& GetType() const { return type_; }
    // The payment method's id in the catalogue.
    const std::string& GetId() const { return id_; }

  protected:
    PaymentMethod(std::string type, std::string id) : type_(std::move(type)), id_(std::move(id)) {}

  private:
    std::string type_;
    std::string id_;
};

using PaymentMethodPtr = std::shared_ptr<const PaymentMethod>;
using PaymentMethodList = std::shared_ptr<const std::vector<PaymentMethodPtr>>;

class IAPPaymentMethod final : public PaymentMethod {
  public:
    static constexpr const char* Type = "IN_APP_ANDROID";

    IAPPaymentMethod(std::string id, std::string storeProductId, float price)
        : PaymentMethod(Type, std::move(id)),
          storeProductId_(std::move(storeProductId)),
          price_(price) {}

    // The product's id in the phone's store.
    const std::string& GetStoreProductId() const { return storeProductId_; }
    // The catalogue price.
    float GetPrice() const { return price_; }

  private:
    std::string storeProductId_;
    float price_;
};

class ExchangePaymentMethod final : public PaymentMethod {
  public:
    static constexpr const char* Type = "TRADE";

    ExchangePaymentMethod(std::string id, ItemList items)
        : PaymentMethod(Type, std::move(id)), items_(std::move(items)) {}

    // What the player gives.
    const ItemList& GetExchangeItems() const { return items_; }
    const std::string& GetPaymentMethodId() const { return GetId(); }

  private:
    ItemList items_;
};

}  // namespace Norvale::Platform::Purchases::Domain::PaymentMethods

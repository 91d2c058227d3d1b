/*
 * Pairs a product's definition with one typed payment method, in one class for store purchases and
 * one for trades. The getters answer from either part: identity, texts and granted items come from
 * the definition, payment details from the method. Orders are built from these records. Neither
 * class has setters, and the references they return stay valid only while the record lives.
 */
#pragma once
// What the catalogue registry keeps under a barcode: a product's definition with the one payment
// method it is sold by here (and, for the store, the store's price).

#include "platform/purchases/Domain/LocalizedPrice.h"
#include "platform/purchases/Domain/PaymentMethods.h"
#include "platform/purchases/Domain/Product.h"

#include <memory>
#include <string>
#include <utility>

namespace Norvale::Platform::Purchases::Domain {

class IAPProductRecord {
  public:
    // The method must not be null: several getters dereference it without a check.
    IAPProductRecord(ProductDefinition definition,
                     std::shared_ptr<const PaymentMethods::IAPPaymentMethod> paymentMethod,
                     LocalizedPrice price)
        : definition_(std::move(definition)),
          paymentMethod_(std::move(paymentMethod)),
          price_(std::move(price)) {}

    const std::string& GetProductId() const { return definition_.GetId(); }
    const std::string& GetProductTitle() const { return definition_.GetTitle(); }
    const std::string& GetProductDescription() const { return definition_.GetDescription(); }
    const TagList& GetTags() const { return definition_.GetTags(); }
    const ItemList& GetItems() const { return definition_.GetItems(); }
    const std::string& GetStoreProductId() const { return paymentMethod_->GetStoreProductId(); }
    const std::string& GetPaymentMethodId() const { return paymentMethod_->GetId(); }
    // The catalogue price.
    float GetPrice() const { return paymentMethod_->GetPrice(); }
    // The store's price text.
    const std::string& GetLocalizedPrice() const { return price_.Price; }

  private:
    ProductDefinition definition_;
    // The same object the catalogue's list holds, so the record keeps it alive after the catalogue
    // is gone.
    std::shared_ptr<const PaymentMethods::IAPPaymentMethod> paymentMethod_;
    LocalizedPrice price_;
};

class ExchangeProductRecord {
  public:
    // Needs a non-null method too, as the trade's cost and payment id are read from it.
    ExchangeProductRecord(ProductDefinition definition,
                          std::shared_ptr<const PaymentMethods::ExchangePaymentMethod> method)
        : definition_(std::move(definition)), paymentMethod_(std::move(method)) {}

    const std::string& GetProductId() const { return definition_.GetId(); }
    const std::string& GetProductTitle() const { return definition_.GetTitle(); }
    const std::string& GetProductDescription() const { return definition_.GetDescription(); }
    const TagList& GetTags() const { return definition_.GetTags(); }
    const ItemList& GetItems() const { return definition_.GetItems(); }
    // What the player gives, from the method; GetItems is what the player gains, from the
    // definition.
    const ItemList& GetExchangeItems() const { return paymentMethod_->GetExchangeItems(); }
    const std::string& GetPaymentMethodId() const { return paymentMethod_->GetId(); }

  private:
    ProductDefinition definition_;
    std::shared_ptr<const PaymentMethods::ExchangePaymentMethod> paymentMethod_;
};

}  // namespace Norvale::Platform::Purchases::Domain

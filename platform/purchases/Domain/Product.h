#pragma once
// A catalogue entry as the platform sends it, and the same product without its payment methods
// (what a registry record keeps). Both share the catalogue's lists.

#include "platform/purchases/Domain/Item.h"
#include "platform/purchases/Domain/PaymentMethods.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Platform::Purchases::Domain {

struct Product {
    std::string Id;
    std::string Title;
    std::string Description;
    TagList Tags;
    // What the product grants.
    ItemList Items;
    // In catalogue order.
    PaymentMethods::PaymentMethodList PaymentMethods;

    // The store product id of each store payment method, in list order.
    std::vector<std::string> GetStoreProductIds() const;
    std::vector<std::shared_ptr<const PaymentMethods::ExchangePaymentMethod>>
    GetExchangePaymentMethods() const;
    // The first method of that id; throws PaymentMethodNotSupportedException when none.
    PaymentMethods::PaymentMethodPtr GetPaymentMethod(const std::string& paymentMethodId) const;

    // Texts by value, lists by identity; Tags take no part.
    bool operator==(const Product& other) const;
    std::int32_t GetHashCode() const;
};

class ProductDefinition {
  public:
    explicit ProductDefinition(const Product& product)
        : id_(product.Id),
          title_(product.Title),
          description_(product.Description),
          tags_(product.Tags),
          items_(product.Items) {}

    const std::string& GetId() const { return id_; }
    const std::string& GetTitle() const { return title_; }
    const std::string& GetDescription() const { return description_; }
    const TagList& GetTags() const { return tags_; }
    const ItemList& GetItems() const { return items_; }

  private:
    std::string id_;
    std::string title_;
    std::string description_;
    TagList tags_;
    ItemList items_;
};

}  // namespace Norvale::Platform::Purchases::Domain

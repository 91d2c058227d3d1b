#pragma once
// One product of a catalogue answer, its members read when asked for. A member named here that
// is missing or of another type fails with the JSON layer's error for its key; item objects are
// read strictly, so an item member other than "id" and "quantity" fails "items".

#include "core/json/JsonObject.h"
#include "platform/purchases/Domain/Product.h"
#include "platform/purchases/Infrastructure/Dtos/PaymentMethodJsonObject.h"

#include <string>
#include <vector>

namespace Norvale::Platform::Purchases::Infrastructure::Dtos {

class ProductJsonObject {
  public:
    explicit ProductJsonObject(Json::JsonObject json) : json_(std::move(json)) {}

    // Payment methods of other types are dropped.
    Domain::Product GetProduct() const;
    std::vector<PaymentMethodJsonObject> GetPaymentMethodJsonObjects() const;
    std::string GetId() const;
    std::string GetName() const;
    std::string GetDescription() const;
    Domain::TagList GetTags() const;
    Domain::ItemList GetItems() const;

  private:
    Json::JsonObject json_;
};

}  // namespace Norvale::Platform::Purchases::Infrastructure::Dtos

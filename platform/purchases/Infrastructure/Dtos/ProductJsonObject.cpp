/*
 * Builds a domain product from its JSON. GetProduct first wraps and converts the entries of
 * "paymentMethods", then copies the other members; an exception from one of these reads leaves it
 * without a result.
 */
#include "platform/purchases/Infrastructure/Dtos/ProductJsonObject.h"

#include "core/json/JsonArray.h"

namespace Norvale::Platform::Purchases::Infrastructure::Dtos {

Domain::Product ProductJsonObject::GetProduct() const {
    auto methods = std::make_shared<std::vector<Domain::PaymentMethods::PaymentMethodPtr>>();
    // Kept methods stay in the JSON's order: a store method, one of an unknown type and an
    // exchange method give a list of two. A store method without a price is not dropped but fails
    // the whole product.
    for (const auto& method : GetPaymentMethodJsonObjects()) {
        auto paymentMethod = method.GetPaymentMethod();
        if (paymentMethod.HasValue()) methods->push_back(paymentMethod.Value());
    }
    Domain::Product product;
    product.Id = GetId();
    product.Title = GetName();
    product.Description = GetDescription();
    product.Tags = GetTags();
    product.Items = GetItems();
    // The pointer is set even when no method was kept; the list is then empty.
    product.PaymentMethods = std::move(methods);
    return product;
}

std::vector<PaymentMethodJsonObject> ProductJsonObject::GetPaymentMethodJsonObjects() const {
    std::vector<PaymentMethodJsonObject> methods;
    for (const auto& method : json_.GetJsonArray<Json::JsonObject>("paymentMethods"))
        methods.emplace_back(method);
    return methods;
}

std::string ProductJsonObject::GetId() const {
    return json_.GetString("id");
}

std::string ProductJsonObject::GetName() const {
    return json_.GetString("name");
}

std::string ProductJsonObject::GetDescription() const {
    return json_.GetString("description");
}

Domain::TagList ProductJsonObject::GetTags() const {
    return std::make_shared<const std::vector<std::string>>(
        json_.GetObject<std::vector<std::string>>("tags"));
}

Domain::ItemList ProductJsonObject::GetItems() const {
    return std::make_shared<const std::vector<Domain::Item>>(
        json_.GetObject<std::vector<Domain::Item>>("items"));
}

}  // namespace Norvale::Platform::Purchases::Infrastructure::Dtos

/*
 * Turns the JSON of a payment method into a domain object picked by its "type" member.
 * GetPaymentMethod tests the type and calls the matching typed getter, which tests it again
 * because it can also be called directly. This class caches nothing: json_ is read anew on each
 * call, so a bad member shows up only when its getter runs.
 */
#include "platform/purchases/Infrastructure/Dtos/PaymentMethodJsonObject.h"

#include "platform_if/runtime/Exceptions.h"

#include <vector>

namespace Norvale::Platform::Purchases::Infrastructure::Dtos {

using Domain::PaymentMethods::ExchangePaymentMethod;
using Domain::PaymentMethods::IAPPaymentMethod;
using Domain::PaymentMethods::PaymentMethodPtr;
using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;

// An unknown type returns Nothing before id, price or items are read, so gaps in those members
// cannot make it fail.
Maybe<PaymentMethodPtr> PaymentMethodJsonObject::GetPaymentMethod() const {
    if (IsInAppAndroid())
        return Functional::Maybe::ToMaybe(PaymentMethodPtr(GetStorePaymentMethod()));
    if (IsExchange())
        return Functional::Maybe::ToMaybe(PaymentMethodPtr(GetExchangePaymentMethod()));
    return Nothing;
}

bool PaymentMethodJsonObject::IsInAppAndroid() const {
    return GetPaymentType() == IAPPaymentMethod::Type;
}

bool PaymentMethodJsonObject::IsExchange() const {
    return GetPaymentType() == ExchangePaymentMethod::Type;
}

std::shared_ptr<const IAPPaymentMethod> PaymentMethodJsonObject::GetStorePaymentMethod() const {
    if (!IsInAppAndroid())
        throw System::InvalidOperationException("Cant return a store payment method");
    return std::make_shared<const IAPPaymentMethod>(GetId(), GetStoreProductId(), GetPrice());
}

std::shared_ptr<const ExchangePaymentMethod> PaymentMethodJsonObject::GetExchangePaymentMethod()
    const {
    if (!IsExchange())
        throw System::InvalidOperationException("Cant return a exchange payment method");
    return std::make_shared<const ExchangePaymentMethod>(GetId(), GetItems());
}

std::string PaymentMethodJsonObject::GetPaymentType() const {
    return json_.GetString("type");
}

std::string PaymentMethodJsonObject::GetId() const {
    return json_.GetString("id");
}

std::string PaymentMethodJsonObject::GetStoreProductId() const {
    return json_.GetString("storeProductId");
}

// A price of 4.99 comes out as about 4.98999977, so an exact comparison with the double 4.99 is
// false.
float PaymentMethodJsonObject::GetPrice() const {
    return static_cast<float>(json_.GetObject<double>("price"));
}

// An empty array gives a pointer to an empty vector, not a null pointer.
Domain::ItemList PaymentMethodJsonObject::GetItems() const {
    return std::make_shared<const std::vector<Domain::Item>>(
        json_.GetObject<std::vector<Domain::Item>>("items"));
}

}  // namespace Norvale::Platform::Purchases::Infrastructure::Dtos

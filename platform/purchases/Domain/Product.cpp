/*
 * Answers questions about a catalogue product's payment methods and compares products. The list
 * holds base-class pointers, so a shared helper picks out one kind by runtime type, while lookup
 * by id goes through the list whatever the kind. Nothing is changed or cached, and equality and
 * hash must be kept on the same fields.
 */
#include "platform/purchases/Domain/Product.h"

#include "platform/purchases/Domain/Errors.h"
#include "platform/purchases/Domain/HashFold.h"

namespace Norvale::Platform::Purchases::Domain {

using PaymentMethods::ExchangePaymentMethod;
using PaymentMethods::IAPPaymentMethod;

namespace {

// Visits in list order; a null list has no methods, and a null entry or one of another kind fails
// the cast and is skipped.
template <class Method, class F>
void ForEach(const PaymentMethods::PaymentMethodList& methods, F visit) {
    if (!methods) return;
    for (const auto& method : *methods) {
        if (auto typed = std::dynamic_pointer_cast<const Method>(method)) visit(typed);
    }
}

}  // namespace

std::vector<std::string> Product::GetStoreProductIds() const {
    std::vector<std::string> ids;
    ForEach<IAPPaymentMethod>(
        PaymentMethods, [&](const auto& method) { ids.push_back(method->GetStoreProductId()); });
    return ids;
}

std::vector<std::shared_ptr<const ExchangePaymentMethod>> Product::GetExchangePaymentMethods()
    const {
    std::vector<std::shared_ptr<const ExchangePaymentMethod>> methods;
    ForEach<ExchangePaymentMethod>(PaymentMethods,
                                   [&](const auto& method) { methods.push_back(method); });
    return methods;
}

PaymentMethods::PaymentMethodPtr Product::GetPaymentMethod(
    const std::string& paymentMethodId) const {
    // A missing list ends in the same exception as an unknown id.
    if (PaymentMethods) {
        for (const auto& method : *PaymentMethods) {
            if (method && method->GetId() == paymentMethodId) return method;
        }
    }
    throw Errors::PaymentMethodNotSupportedException(paymentMethodId);
}

bool Product::operator==(const Product& other) const {
    return Title == other.Title && Description == other.Description && Id == other.Id &&
           Items == other.Items && PaymentMethods == other.PaymentMethods;
}

std::int32_t Product::GetHashCode() const {
    return Hashing::Fold(Title, Description, Id, Items, PaymentMethods);
}

}  // namespace Norvale::Platform::Purchases::Domain

#pragma once
// One payment method of a catalogue answer, its members read when asked for. A member named here
// that is missing or of another type fails with the JSON layer's error for its key.

#include "core/json/JsonObject.h"
#include "core/maybe/Maybe.h"
#include "platform/purchases/Domain/PaymentMethods.h"

#include <memory>
#include <string>

namespace Norvale::Platform::Purchases::Infrastructure::Dtos {

class PaymentMethodJsonObject {
  public:
    explicit PaymentMethodJsonObject(Json::JsonObject json) : json_(std::move(json)) {}

    // A store or trade method; Nothing for any other "type".
    Functional::Maybe::Maybe<Domain::PaymentMethods::PaymentMethodPtr> GetPaymentMethod() const;
    bool IsInAppAndroid() const;
    bool IsInAppPurchase() const { return IsInAppAndroid(); }
    // The platform sends no iOS methods to this game.
    bool IsInAppIos() const { return false; }
    bool IsExchange() const;
    // Throw System::InvalidOperationException for a method of the other kind.
    std::shared_ptr<const Domain::PaymentMethods::IAPPaymentMethod> GetStorePaymentMethod() const;
    std::shared_ptr<const Domain::PaymentMethods::ExchangePaymentMethod> GetExchangePaymentMethod()
        const;
    std::string GetPaymentType() const;
    std::string GetId() const;
    std::string GetStoreProductId() const;
    // Read in double precision, kept as the nearest float.
    float GetPrice() const;
    Domain::ItemList GetItems() const;

  private:
    Json::JsonObject json_;
};

}  // namespace Norvale::Platform::Purchases::Infrastructure::Dtos

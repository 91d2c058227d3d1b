#pragma once
// The failures of the purchases library, each a type of its own so that callers tell them apart
// by type. Those without a message of their own carry the standard "Exception of type ... was
// thrown." text.

#include "platform/purchases/Domain/PaymentMethods.h"
#include "platform_if/runtime/Exceptions.h"

#include <string>
#include <utility>

namespace Norvale::Platform::Purchases::Domain::Errors {

#define NORVALE_PURCHASES_PLAIN_ERROR(Name)                                            \
    class Name : public System::Exception {                                            \
      public:                                                                          \
        Name()                                                                         \
            : System::Exception(                                                       \
                  "Exception of type 'Norvale.Platform.Purchases.Domain.Errors." #Name \
                  "' was thrown.") {}                                                  \
    };

// A store purchase asked for while another is under way or the store is not ready.
NORVALE_PURCHASES_PLAIN_ERROR(TransactionInProgressException)
// The platform refused for want of funds: status 400, or 605 on a trade.
NORVALE_PURCHASES_PLAIN_ERROR(InsufficientFoundsException)
// The platform refused the purchase or trade as unexpected: status 601.
NORVALE_PURCHASES_PLAIN_ERROR(UnexpectedPurchaseException)
// The platform had processed this receipt before: status 604.
NORVALE_PURCHASES_PLAIN_ERROR(PurchaseAlreadyProcessedException)
NORVALE_PURCHASES_PLAIN_ERROR(CannotLocalizePriceException)
NORVALE_PURCHASES_PLAIN_ERROR(TransactionInvalidStateException)

#undef NORVALE_PURCHASES_PLAIN_ERROR

// A barcode the registry does not hold, or status 602.
class ProductNotFoundException : public System::Exception {
  public:
    ProductNotFoundException()
        : System::Exception(
              "Exception of type 'Norvale.Platform.Purchases.Domain.Errors."
              "ProductNotFoundException' was thrown.") {}
    explicit ProductNotFoundException(const std::string& productId)
        : System::Exception("Product: " + productId + " was not found.") {}
};

// The platform refused the receipt: status 603. Carries the purchase's catalogue product id (as
// StoreProductId) and its price text.
class InvalidPurchaseReceiptException : public System::Exception {
  public:
    InvalidPurchaseReceiptException(std::string storeProductId, std::string price)
        : System::Exception(
              "Exception of type 'Norvale.Platform.Purchases.Domain.Errors."
              "InvalidPurchaseReceiptException' was thrown."),
          storeProductId_(std::move(storeProductId)),
          price_(std::move(price)) {}

    const std::string& StoreProductId() const { return storeProductId_; }
    const std::string& Price() const { return price_; }

  private:
    std::string storeProductId_;
    std::string price_;
};

// A price asked of the store for a product it does not know.
class IAPProductIdNotRegisteredException : public System::Exception {
  public:
    explicit IAPProductIdNotRegisteredException(const std::string& storeProductId)
        : System::Exception("Store product id " + storeProductId + " is not registered ") {}
};

// A purchase payload of no kind the platform takes.
class InvalidPayloadException : public System::Exception {
  public:
    InvalidPayloadException() : System::Exception("Payload is not supported") {}
};

class PaymentMethodNotSupportedException : public System::Exception {
  public:
    explicit PaymentMethodNotSupportedException(const std::string& text)
        : System::Exception("PaymentMethod: " + text + " not found.") {}
    explicit PaymentMethodNotSupportedException(const PaymentMethods::PaymentMethod& method)
        : PaymentMethodNotSupportedException(method.GetType()) {}
};

}  // namespace Norvale::Platform::Purchases::Domain::Errors

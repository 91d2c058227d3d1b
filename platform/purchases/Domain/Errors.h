#pragma once
// The failures of the purchases library, each a type of its own so that callers tell them apart
// by type. Those without a message of their own carry the standard "Exception of type ... was
// thrown." text.

#include "platform/purchases/Domain/PaymentMethods.h"
#include "platform_if/runtime/Exceptions.h"

#include <string>
#include <utility>

namespace Norvale::Platform::Purchases::Domain::Errors {

// The standard text of a failure without a message of its own.
std::string ThrownText(const char* name);

// A store purchase asked for while another is under way or the store is not ready.
class TransactionInProgressException : public System::Exception {
  public:
    TransactionInProgressException()
        : System::Exception(ThrownText("TransactionInProgressException")) {}
};

// The platform refused for want of funds: status 400, or 605 on a trade.
class InsufficientFoundsException : public System::Exception {
  public:
    InsufficientFoundsException() : System::Exception(ThrownText("InsufficientFoundsException")) {}
};

// The platform refused the purchase or trade as unexpected: status 601.
class UnexpectedPurchaseException : public System::Exception {
  public:
    UnexpectedPurchaseException() : System::Exception(ThrownText("UnexpectedPurchaseException")) {}
};

// The platform had processed this receipt before: status 604.
class PurchaseAlreadyProcessedException : public System::Exception {
  public:
    PurchaseAlreadyProcessedException()
        : System::Exception(ThrownText("PurchaseAlreadyProcessedException")) {}
};

class CannotLocalizePriceException : public System::Exception {
  public:
    CannotLocalizePriceException()
        : System::Exception(ThrownText("CannotLocalizePriceException")) {}
};

class TransactionInvalidStateException : public System::Exception {
  public:
    TransactionInvalidStateException()
        : System::Exception(ThrownText("TransactionInvalidStateException")) {}
};

// A barcode the registry does not hold, or status 602.
class ProductNotFoundException : public System::Exception {
  public:
    ProductNotFoundException() : System::Exception(ThrownText("ProductNotFoundException")) {}
    explicit ProductNotFoundException(const std::string& productId)
        : System::Exception("Product: " + productId + " was not found.") {}
};

// The platform refused the receipt: status 603. Carries the purchase's catalogue product id (as
// StoreProductId) and its price text.
class InvalidPurchaseReceiptException : public System::Exception {
  public:
    InvalidPurchaseReceiptException(std::string storeProductId, std::string price)
        : System::Exception(ThrownText("InvalidPurchaseReceiptException")),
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

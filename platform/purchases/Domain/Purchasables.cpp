/*
 * Compares and hashes purchasables by concrete kind. A store product leaves its barcode out, so it
 * can equal its counterpart from a later registration if the item and tag lists are the same
 * objects, whereas a trade's barcode counts. Each hash takes the data fields its Equals compares,
 * and the two must change together.
 */
#include "platform/purchases/Domain/Purchasables.h"

#include "platform/purchases/Domain/HashFold.h"

#include <typeinfo>

namespace Norvale::Platform::Purchases::Domain {

bool Purchasable::SameBase(const Purchasable& other) const {
    // Checked first: matching dynamic types are what make the static_cast in
    // ExchangeProduct::Equals valid.
    return typeid(*this) == typeid(other) && BarCode == other.BarCode && Id == other.Id &&
           Title == other.Title && Description == other.Description && Tags == other.Tags &&
           Items == other.Items;
}

bool Purchasable::Equals(const Purchasable& other) const {
    return SameBase(other);
}

std::int32_t Purchasable::GetHashCode() const {
    return Hashing::Fold(BarCode, Id, Title, Description, Tags, Items);
}

bool IAPProduct::Equals(const Purchasable& other) const {
    // A null result means another kind, which is unequal.
    const auto* product = dynamic_cast<const IAPProduct*>(&other);
    return product != nullptr && Id == product->Id && Title == product->Title &&
           Description == product->Description && Tags == product->Tags &&
           Items == product->Items && StoreProductId == product->StoreProductId &&
           PriceLocalized == product->PriceLocalized;
}

std::int32_t IAPProduct::GetHashCode() const {
    return Hashing::Fold(Id, Title, Description, Tags, Items, StoreProductId, PriceLocalized);
}

bool ExchangeProduct::Equals(const Purchasable& other) const {
    return SameBase(other) &&
           ExchangeItems == static_cast<const ExchangeProduct&>(other).ExchangeItems;
}

std::int32_t ExchangeProduct::GetHashCode() const {
    return Hashing::Fold(BarCode, Id, Title, Description, Tags, Items, ExchangeItems);
}

}  // namespace Norvale::Platform::Purchases::Domain

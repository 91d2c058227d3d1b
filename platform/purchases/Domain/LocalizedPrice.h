#pragma once
// The store's price of one store product: its currency code and the price text ready to show.

#include "platform/purchases/Domain/HashFold.h"

#include <cstdint>
#include <string>

namespace Norvale::Platform::Purchases::Domain {

struct LocalizedPrice {
    std::string IsoCurrency;
    std::string Price;

    bool operator==(const LocalizedPrice&) const = default;
    std::int32_t GetHashCode() const { return Hashing::Fold(IsoCurrency, Price); }
};

}  // namespace Norvale::Platform::Purchases::Domain

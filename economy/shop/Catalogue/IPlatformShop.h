#pragma once
// The shop list as its presenter sees it.

#include "platform/purchases/Domain/Purchasables.h"

#include <exception>
#include <vector>

namespace Norvale::Features::Shop::Catalogue {

using ProductGroups = std::vector<std::vector<Platform::Purchases::Domain::PurchasablePtr>>;

class IPlatformShop {
  public:
    virtual ~IPlatformShop() = default;

    // One category per group, in order, each with its products in order.
    virtual void ShowCategorizedSinglesInOrder(const ProductGroups& categories) = 0;
    virtual void NotifyError(std::exception_ptr error) = 0;
};

}  // namespace Norvale::Features::Shop::Catalogue

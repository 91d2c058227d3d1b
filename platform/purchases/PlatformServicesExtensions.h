#pragma once
// The process's one purchase service. The first call makes it over the record it is given;
// every later call gives that same service, whatever record it is given.
//
//   auto purchases = PlatformServicesExtensions::Purchases(PlatformServices::Instance());
//
// Tests start afresh and put the process back with `Testing::PurchasesScope`
// (testing/PurchasesTestSupport.h), which keeps this slot and the store's.

#include "platform/purchases/PurchaseService.h"
#include "platform_if/runtime/ProcessSlot.h"
#include "toolkit/web/PlatformServices.h"

#include <memory>

namespace Norvale::Platform::Purchases {

class PlatformServicesExtensions {
  public:
    PlatformServicesExtensions() = delete;

    // Throws System::ArgumentNullException when no service is made yet and `services` is null.
    static std::shared_ptr<PurchaseService> Purchases(
        const std::shared_ptr<PlatformServices>& services);

    static System::ProcessSlot<PurchaseService>& Slot();
};

}  // namespace Norvale::Platform::Purchases

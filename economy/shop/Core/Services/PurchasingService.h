#pragma once
// The game's port to in-app purchases: the purchases library started for the player, and buying
// one of its catalogue entries by barcode.

#include "platform/purchases/Domain/Orders.h"
#include "platform_if/rx/Observable.h"

#include <string>

namespace Norvale::Features::Shop::Core::Services {

class PurchasingService {
  public:
    virtual ~PurchasingService() = default;

    // One unit per completed initialisation, replayed to every later subscriber.
    virtual Reactive::Observable<Reactive::Unit> AfterInitialization() = 0;
    // The store purchase of the entry `barCode` addresses; on the main thread.
    virtual Reactive::Observable<Platform::Purchases::Domain::InAppPurchaseResult> Purchase(
        const std::string& barCode) = 0;
};

}  // namespace Norvale::Features::Shop::Core::Services

#pragma once
// The one shared re-login that every product-line request answered 403 waits for.

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

namespace Norvale::Application {

class IReLoginService {
  public:
    virtual ~IReLoginService() = default;
    // One unit value once the stored account holds a fresh login cookie (or at once when no
    // account is stored), then completion. Subscribers that come while a re-login runs join it.
    virtual Reactive::Observable<Reactive::Unit> RefreshToken() = 0;
};

}  // namespace Norvale::Application

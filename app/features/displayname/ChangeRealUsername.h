#pragma once
// Renames the player on the product-line API (their account's user name).

#include "app/auth/AuthenticationGateway.h"
#include "app/di/Constructors.h"
#include "app/shared/account/UserDetails.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

#include <memory>
#include <string>

namespace Norvale::Features::DisplayName {

class ChangeRealUsername {
  public:
    using Constructors = std::tuple<Application::Ctor<Application::AuthenticationGateway>>;
    explicit ChangeRealUsername(std::shared_ptr<Application::AuthenticationGateway> gateway);
    virtual ~ChangeRealUsername() = default;

    // One unit once the server has the new name; the gateway's failures pass on.
    virtual Reactive::Observable<Reactive::Unit> Change(const std::string& newName,
                                                        const Application::UserDetails& details);

  private:
    std::shared_ptr<Application::AuthenticationGateway> gateway_;
};

}  // namespace Norvale::Features::DisplayName

#pragma once
// The current player with the name they chose on this device, for lists that show players
// (race results, rewards, rankings): every other user passes unchanged.

#include "app/shared/values/User.h"

namespace Norvale::Features::DisplayName {

class MaskDisplayName {
  public:
    virtual ~MaskDisplayName() = default;
    virtual Application::User Execute(const Application::User& user) = 0;
};

}  // namespace Norvale::Features::DisplayName

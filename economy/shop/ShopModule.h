#pragma once
// The shop at start-up: the purchasing service, the purchase action and the welcome pack's
// repository. Resolving the service starts the purchases library for the player before any
// screen shows.

#include "app/di/GameModule.h"

namespace Norvale::Features::Shop {

class ShopModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::Shop

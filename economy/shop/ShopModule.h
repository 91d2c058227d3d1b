#pragma once
// The shop at start-up: the purchasing service and the purchase action. Resolving the service
// starts the purchases library for the player before any screen shows.

#include "app/di/GameModule.h"

namespace Norvale::Features::Shop {

class ShopModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::Shop

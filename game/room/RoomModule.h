#pragma once
// The waiting room's module: the overlay resolves what it needs when it is made.

#include "app/di/GameModule.h"

namespace Norvale::Features::Room {

class RoomModule final : public Application::GameModule {
  public:
    void Initialize() override {}
};

}  // namespace Norvale::Features::Room

#pragma once
// Registers missions: the player's counters, the platform adapter, the three actions and the
// won-race listener, which it starts. It needs the PlatformServices record, the account
// (UserIdProvider, UserLocalStorage), ClockSynchronization, FeatureCheck, the bus, DepositCoins
// and MetricsService registered first. The screens: VantaDelivery/MissionsTemplates.h.

#include "app/di/GameModule.h"

namespace Norvale::Features::Missions {

class MissionsModule final : public Application::GameModule {
  public:
    void Initialize() override;

  private:
    static void ListenEvents();
};

}  // namespace Norvale::Features::Missions

#pragma once
// The rating prompt at start-up: registers AppRaterService as RaterService and
// ShowRateConditionsService as RateConditionsService, each built on first use. Needs the device
// storage and the device Clock registered first. Starts nothing: the dashboard's checker asks
// the rules, the race screen counts races.

#include "app/di/GameModule.h"

namespace Norvale::Features::Rater {

class AppRaterModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::Rater

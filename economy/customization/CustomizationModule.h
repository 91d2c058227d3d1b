#pragma once
// The garage at start-up: the stored car list, its actions and the match counter. It completes
// the stored list with every configured car before navigation starts, then starts counting races.

#include "app/di/GameModule.h"
#include "economy/customization/Infrastructure/VantaCarConfigs.h"

#include <memory>

namespace Norvale::Features::Customization {

class CustomizationModule final : public Application::GameModule {
  public:
    explicit CustomizationModule(std::shared_ptr<Infrastructure::VantaCarConfigs> carConfigs);

    void Initialize() override;

  private:
    std::shared_ptr<Infrastructure::VantaCarConfigs> carConfigs_;
};

}  // namespace Norvale::Features::Customization

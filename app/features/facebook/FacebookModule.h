#pragma once
// Registers the profile-picture gateway and the avatar provider over it.

#include "app/di/GameModule.h"

namespace Norvale::Features::Facebook {

class FacebookModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::Facebook

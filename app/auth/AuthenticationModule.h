#pragma once
// Registers sign-in: the stored-account repository (one object under UserDetailsRepository,
// UserIdProvider and UserProvider), the geo-IP country resolver, the installation id, the
// authentication gateway and the Authenticate action.

#include "app/di/GameModule.h"

namespace Norvale::Application {

class AuthenticationModule final : public GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Application

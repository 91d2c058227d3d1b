#pragma once
// Registers sign-in: the stored-account repository (one object under UserDetailsRepository,
// UserIdProvider and UserProvider), the geo-IP country resolver, the installation id, the
// authentication gateway and the Authenticate action.

namespace Norvale::Application {

class AuthenticationModule {
  public:
    void Initialize();
};

}  // namespace Norvale::Application

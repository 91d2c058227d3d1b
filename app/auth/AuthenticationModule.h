#pragma once
// Registers sign-in: the stored-account repository (one object under UserDetailsRepository,
// UserIdProvider and UserProvider), the geo-IP country resolver, the installation id, the
// authentication gateway and the Authenticate action.
//
// - Read the player through `UserIdProvider`, `UserProvider` or `UserDetailsRepository` (one
//   `VantaUserDetailsRepository`): the JSON under "Application/UserDetails" ("user_id", "username",
//   "email", "login_cookie" always null) and the cookie in the secure store under
//   "Application/LoginCookie". `Set` writes the cookie first, then the JSON, then flushes the
//   store; `OnUserIdUpdate` fires only for a new id; `Clear` removes both.
// - `Authenticate::Execute()` gives the stored account or registers a guest, stores it at once with
//   the country step marked pending ("Application/UserDetails/CountryPending"), and finishes the
//   country (geo-IP at the host setting "geoIpBase", PUT "/users/{id}"); a later run that finds the
//   mark only retries that step.
// - The test back-end keeps accounts per world: "/pl/<world>/api/..." (guest, login, profile) and
//   "/kb/<world>/user/config"; script faults, expire cookies, set the server time and read the
//   journal through "/control/<world>/<action>" (`apps/test-backend/accounts/Accounts.h`).

#include "app/di/GameModule.h"

namespace Norvale::Application {

class AuthenticationModule final : public GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Application

#pragma once
// Signs the player in: the stored account when there is one, otherwise a new guest account.
//
//   authenticate->Execute().Subscribe([](const UserDetails& account) { ... });
//
// A new guest is stored as soon as it is registered, with the country step marked pending; the
// country (geo-IP, then PUT "/users/{id}") follows, and only its success clears the mark. A run
// that finds the mark does only that step, so a failed country step never registers a second
// guest. A reported HTTP failure ends the stream without a value (the popup is up); a geo-IP
// failure fails it.

#include "app/auth/AuthenticationGateway.h"
#include "app/auth/CountryResolverService.h"
#include "app/di/Constructors.h"
#include "app/shared/account/UserDetailsRepository.h"
#include "app/shared/storage/LocalStorage.h"

#include <memory>
#include <string>
#include <tuple>

namespace Norvale::Application {

class Authenticate {
  public:
    // The user id whose country step has not succeeded yet.
    static constexpr const char* CountryPendingKey = "Application/UserDetails/CountryPending";

    using Constructors = std::tuple<
        Ctor<AuthenticationGateway, UserDetailsRepository, CountryResolverService, LocalStorage>>;
    Authenticate(std::shared_ptr<AuthenticationGateway> authenticationGateway,
                 std::shared_ptr<UserDetailsRepository> userDetailsRepository,
                 std::shared_ptr<CountryResolverService> countryResolverService,
                 std::shared_ptr<LocalStorage> localStorage);

    // One account: the stored one, or the newly registered one as the server gave it (with the
    // server's user name; the stored one has a picked "Racer" name).
    Reactive::Observable<UserDetails> Execute();

    // "Racer" and a whole number drawn uniformly from 10000 up to, not including, 99999.
    static std::string PickUsername();

  private:
    Reactive::Observable<UserDetails> RegisterGuest();
    Reactive::Observable<Reactive::Unit> RegisterCountry(const UserId& userId);
    bool CountryPendingFor(const UserId& userId) const;

    std::shared_ptr<AuthenticationGateway> authenticationGateway_;
    std::shared_ptr<UserDetailsRepository> userDetailsRepository_;
    std::shared_ptr<CountryResolverService> countryResolverService_;
    std::shared_ptr<LocalStorage> localStorage_;
};

}  // namespace Norvale::Application

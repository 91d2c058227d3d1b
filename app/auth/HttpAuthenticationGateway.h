#pragma once
// The account operations over the product-line gateway: POST "/pelluna/guest" and PUT
// "/users/{id}" (country or user name), bodies with the installation id read once, when the
// gateway is built.

#include "app/auth/AuthenticationGateway.h"
#include "app/di/Constructors.h"
#include "app/shared/errors/ErrorReporter.h"
#include "app/shared/gateways/HttpHalvorsteadApiGateway.h"
#include "toolkit/device/UniqueIdProvider.h"

#include <memory>
#include <string>
#include <tuple>

namespace Norvale::Application {

class HttpAuthenticationGateway final : public AuthenticationGateway {
  public:
    using Constructors = std::tuple<
        Ctor<HttpHalvorsteadApiGateway, Utils::UniqueId::UniqueIdProvider, Errors::ErrorReporter>>;
    HttpAuthenticationGateway(std::shared_ptr<HttpHalvorsteadApiGateway> gateway,
                              std::shared_ptr<Utils::UniqueId::UniqueIdProvider> uniqueIdProvider,
                              std::shared_ptr<Errors::ErrorReporter> errorReporter);

    // An answer without "Set-Cookie" is reported like an HTTP failure.
    Reactive::Observable<UserDetails> RegisterGuestUser(
        const Functional::Maybe::Maybe<std::string>& pushNotificationsId) override;
    Reactive::Observable<Reactive::Unit> RegisterUserCountry(
        const UserId& userId, const std::string& countryCode) override;
    Reactive::Observable<Reactive::Unit> UpdateUsername(const std::string& username,
                                                        const UserId& userId) override;

  private:
    std::shared_ptr<HttpHalvorsteadApiGateway> gateway_;
    std::shared_ptr<Errors::ErrorReporter> errorReporter_;
    std::string installationId_;
};

}  // namespace Norvale::Application

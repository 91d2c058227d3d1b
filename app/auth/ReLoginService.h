#pragma once
// The shared re-login: POST "/login" with the stored guest's e-mail and the installation id, and
// the answer stored as the account (its user name included). Deferred and shared: nothing is sent
// before someone subscribes, every subscriber that comes while a run is going joins it, and the
// next subscriber after a run ends, whatever its outcome, starts a new one. The /login request
// goes through the plain web client, so a 403 to it is not retried. Main thread only.

#include "app/di/Constructors.h"
#include "app/shared/account/UserDetailsRepository.h"
#include "app/shared/gateways/IReLoginService.h"
#include "app/shared/gateways/ServerEndpoints.h"
#include "platform_if/rx/AsyncSubject.h"
#include "platform_if/rx/Disposable.h"
#include "toolkit/device/UniqueIdProvider.h"
#include "toolkit/web/ReactiveWebClient.h"

#include <memory>
#include <string>
#include <tuple>

namespace Norvale::Application {

class ReLoginService final : public IReLoginService {
  public:
    using Constructors = std::tuple<Ctor<UserDetailsRepository, Utils::UniqueId::UniqueIdProvider,
                                         Web::Client::IWebClient, ServerEndpoints>>;
    // Reads the installation id once, here.
    ReLoginService(std::shared_ptr<UserDetailsRepository> userDetailsRepository,
                   std::shared_ptr<Utils::UniqueId::UniqueIdProvider> uniqueIdProvider,
                   std::shared_ptr<Web::Client::IWebClient> webClient,
                   std::shared_ptr<ServerEndpoints> serverEndpoints);
    ~ReLoginService() override;

    Reactive::Observable<Reactive::Unit> RefreshToken() override;

  private:
    struct State;
    Reactive::Observable<Reactive::Unit> Run() const;

    std::shared_ptr<UserDetailsRepository> userDetailsRepository_;
    std::shared_ptr<Web::Client::IWebClient> webClient_;
    std::shared_ptr<ServerEndpoints> serverEndpoints_;
    std::string installationId_;
    std::shared_ptr<State> state_;
};

}  // namespace Norvale::Application

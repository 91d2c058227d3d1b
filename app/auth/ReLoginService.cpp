/*
 * Renews the login of the stored account and lets callers who ask at the same time share one
 * request. RefreshToken joins the run in progress or starts one, and an AsyncSubject hands the
 * outcome to its subscribers, late ones included. Run sends the login with the stored cookie and
 * stores the account from the answer. The state is held weakly by the callbacks, so a stream kept
 * by a caller does not keep it alive.
 */
#include "app/auth/ReLoginService.h"

#include "app/auth/AuthenticationRequests.h"
#include "app/auth/RegisterGuestResponseDTO.h"
#include "app/shared/gateways/HttpApiGatewayEx.h"
#include "platform_if/rx/Sources.h"

namespace Norvale::Application {

// The run in progress: its outcome, kept for everyone who joins, and its subscription.
struct ReLoginService::State {
    std::shared_ptr<Reactive::AsyncSubject<Reactive::Unit>> current;
    Reactive::DisposablePtr run;
};

ReLoginService::ReLoginService(std::shared_ptr<UserDetailsRepository> userDetailsRepository,
                               std::shared_ptr<Utils::UniqueId::UniqueIdProvider> uniqueIdProvider,
                               std::shared_ptr<Web::Client::IWebClient> webClient,
                               std::shared_ptr<ServerEndpoints> serverEndpoints)
    : userDetailsRepository_(std::move(userDetailsRepository)),
      webClient_(std::move(webClient)),
      serverEndpoints_(std::move(serverEndpoints)),
      installationId_(uniqueIdProvider->Get()),
      state_(std::make_shared<State>()) {}

ReLoginService::~ReLoginService() {
    // Stops a login still in flight, so its answer is not stored after the service is gone.
    if (state_->run) state_->run->Dispose();
}

Reactive::Observable<Reactive::Unit> ReLoginService::RefreshToken() {
    return Reactive::Defer([this, weakState = std::weak_ptr<State>(state_)] {
        const auto state = weakState.lock();
        // The state lives as long as the service, so this check comes before any use of this; a
        // subscription made too late just ends empty.
        if (!state) return Reactive::Empty<Reactive::Unit>();
        if (state->current) return state->current->AsObservable();
        auto subject = std::make_shared<Reactive::AsyncSubject<Reactive::Unit>>();
        // Set before the run is subscribed, so a call made while it starts joins it and sends no
        // second login.
        state->current = subject;
        // The current run is forgotten before anyone hears its outcome, so a subscriber
        // reacting to it starts a fresh one.
        auto finish = [weakState, subject] {
            // The comparison keeps a run that ends late from clearing a newer one.
            if (const auto held = weakState.lock(); held && held->current == subject) {
                held->current.reset();
                held->run.reset();
            }
        };
        auto run = Reactive::Defer([this] { return Run(); })
                       .Subscribe([subject](const Reactive::Unit& unit) { subject->OnNext(unit); },
                                  [subject, finish](std::exception_ptr error) {
                                      finish();
                                      subject->OnError(std::move(error));
                                  },
                                  [subject, finish] {
                                      finish();
                                      subject->OnCompleted();
                                  });
        // A run can end inside Subscribe, for instance when no account is stored. Then finish has
        // already cleared current, and keeping the subscription would leave a finished run in the
        // state.
        if (state->current == subject) state->run = std::move(run);
        return subject->AsObservable();
    });
}

Reactive::Observable<Reactive::Unit> ReLoginService::Run() const {
    const auto account = userDetailsRepository_->Get();
    // Without an account there is nothing to renew, so the run succeeds without a request.
    if (!account.HasValue()) return Reactive::ReturnUnit();
    const LoginRequestDTO body{true, account.Value().Email(), {"ANDROID", installationId_}};
    auto request = HttpApiGatewayEx::PutCookieIfHavingOne(
        webClient_->Post("https://" + serverEndpoints_->GetHalvorsteadEndpoint() + "/login"),
        *userDetailsRepository_);
    return request->Send(Json::WriteText(Json::Encode(body)))
        .Select(
            [repository = userDetailsRepository_](const Web::Client::HttpWebResponse& response) {
                // Stored before the unit is passed on, so those waiting for the outcome find the
                // new cookie in the repository.
                repository->Set(RegisterGuestResponseDTO::FromResponse(response).ToUserDetails());
                return Reactive::Unit{};
            });
}

}  // namespace Norvale::Application

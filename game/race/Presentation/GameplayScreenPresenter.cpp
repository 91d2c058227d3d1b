#include "game/race/Presentation/GameplayScreenPresenter.h"

#include <cstdint>
#include <utility>

namespace Norvale::Features::Gameplay::Presentation {

using Core::Domain::Events::GameEndedEvent;

std::shared_ptr<GameplayScreenPresenter> GameplayScreenPresenter::Create(
    std::shared_ptr<GameplayScreen> screen,
    std::shared_ptr<Application::ApplicationEventBus> eventBus,
    std::shared_ptr<Application::DelayedExecutor> delayedExecutor,
    std::shared_ptr<Package::ViewNavigator::Domain::Navigator> navigator,
    std::shared_ptr<Rater::RateConditionsService> rateConditionsService,
    std::shared_ptr<Application::UserProvider> userProvider) {
    std::shared_ptr<GameplayScreenPresenter> presenter(new GameplayScreenPresenter(
        std::move(screen), std::move(eventBus), std::move(delayedExecutor), std::move(navigator),
        std::move(rateConditionsService), std::move(userProvider)));
    const auto shown = presenter->screen_.lock();
    shown->OnEnabled().AddListener([presenter] { presenter->Present(); });
    shown->OnDisabled().AddListener([presenter] { presenter->Dispose(); });
    return presenter;
}

GameplayScreenPresenter::GameplayScreenPresenter(
    std::shared_ptr<GameplayScreen> screen,
    std::shared_ptr<Application::ApplicationEventBus> eventBus,
    std::shared_ptr<Application::DelayedExecutor> delayedExecutor,
    std::shared_ptr<Package::ViewNavigator::Domain::Navigator> navigator,
    std::shared_ptr<Rater::RateConditionsService> rateConditionsService,
    std::shared_ptr<Application::UserProvider> userProvider)
    : screen_(std::move(screen)),
      eventBus_(std::move(eventBus)),
      delayedExecutor_(std::move(delayedExecutor)),
      navigator_(std::move(navigator)),
      rateConditionsService_(std::move(rateConditionsService)),
      userProvider_(std::move(userProvider)) {}

void GameplayScreenPresenter::Present() {
    std::weak_ptr<GameplayScreenPresenter> weak = weak_from_this();
    subscriptions_->Add(
        eventBus_->Get<GameEndedEvent>().Subscribe([weak](const GameEndedEvent& gameEnded) {
            if (const auto self = weak.lock()) self->OnGameEnded(gameEnded);
        }));
    if (const auto screen = screen_.lock()) screen->ShowRoom();
}

void GameplayScreenPresenter::Dispose() {
    subscriptions_->Clear();
}

void GameplayScreenPresenter::OnGameEnded(const GameEndedEvent& gameEnded) {
    // The handle is dropped on purpose: the round result follows even when the screen has hidden
    // in between.
    delayedExecutor_->Execute(RoundResultDelay,
                              [screen = screen_, navigator = navigator_, gameEnded] {
                                  if (const auto shown = screen.lock()) {
                                      shown->ShowGameEnded(navigator.lock(), gameEnded);
                                  }
                              });
    const auto user = userProvider_->GetUser();
    if (!user.HasValue()) return;
    const auto player = gameEnded.FindPlayer(user.Value().UserId());
    if (!player.HasValue()) return;
    rateConditionsService_->MatchEndedWithPoints(
        static_cast<std::int32_t>(player.Value().Trophies));
}

}  // namespace Norvale::Features::Gameplay::Presentation

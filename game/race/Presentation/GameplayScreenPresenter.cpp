/*
 * Connects the race screen to the application's event bus while the screen is shown. Enabling the
 * screen subscribes to the end of the race and shows the room; disabling it ends the subscription.
 * When the race ends, the result is scheduled on the screen after a delay, while the user's points
 * go to the rating service at once. Callbacks given to the bus and the executor hold the presenter
 * weakly.
 */
#include "game/race/Presentation/GameplayScreenPresenter.h"

#include <cstdint>
#include <utility>

namespace Norvale::Features::Gameplay::Presentation {

using Core::Domain::Events::GameEndedEvent;

// The presenter has to be owned by a shared_ptr, because weak_from_this gives an empty pointer
// otherwise and the callbacks would do nothing. The navigator comes in shared but is kept weak, so
// the presenter does not prolong its life.
std::shared_ptr<GameplayScreenPresenter> GameplayScreenPresenter::Create(
    GameplayScreen& screen, std::shared_ptr<Application::ApplicationEventBus> eventBus,
    std::shared_ptr<Application::DelayedExecutor> delayedExecutor,
    std::shared_ptr<Package::ViewNavigator::Domain::Navigator> navigator,
    std::shared_ptr<Rater::RateConditionsService> rateConditionsService,
    std::shared_ptr<Application::UserProvider> userProvider) {
    std::shared_ptr<GameplayScreenPresenter> presenter(new GameplayScreenPresenter(
        screen, std::move(eventBus), std::move(delayedExecutor), std::move(navigator),
        std::move(rateConditionsService), std::move(userProvider)));
    return presenter;
}

GameplayScreenPresenter::GameplayScreenPresenter(
    GameplayScreen& screen, std::shared_ptr<Application::ApplicationEventBus> eventBus,
    std::shared_ptr<Application::DelayedExecutor> delayedExecutor,
    std::weak_ptr<Package::ViewNavigator::Domain::Navigator> navigator,
    std::shared_ptr<Rater::RateConditionsService> rateConditionsService,
    std::shared_ptr<Application::UserProvider> userProvider)
    : screen_(screen),
      eventBus_(std::move(eventBus)),
      delayedExecutor_(std::move(delayedExecutor)),
      navigator_(std::move(navigator)),
      rateConditionsService_(std::move(rateConditionsService)),
      userProvider_(std::move(userProvider)) {
    // Both listeners capture a bare this and rely on the destructor disposing of lifetime_.
    lifetime_.Add(screen_.OnEnabled().AddListener([this] { Present(); }));
    lifetime_.Add(screen_.OnDisabled().AddListener([this] { Dispose(); }));
}

GameplayScreenPresenter::~GameplayScreenPresenter() {
    lifetime_.Dispose();
    subscriptions_->Dispose();
}

void GameplayScreenPresenter::Present() {
    std::weak_ptr<GameplayScreenPresenter> weak = weak_from_this();
    // Subscribed before the room is shown, so a race that ends during ShowRoom is not missed.
    subscriptions_->Add(eventBus_->Get<GameEndedEvent>().Subscribe([weak](const GameEndedEvent& gameEnded) {
                                if (const auto self = weak.lock()) self->OnGameEnded(gameEnded);
                            }));
    screen_.ShowRoom();
}

void GameplayScreenPresenter::Dispose() {
    // Clear rather than Dispose, because the screen can be shown again and Present then adds to
    // the same container.
    subscriptions_->Clear();
}

void GameplayScreenPresenter::OnGameEnded(const GameEndedEvent& gameEnded) {
    // The handle is dropped on purpose: the round result follows even when the screen has hidden
    // in between. A result still pending when the screen, and with it the presenter, is
    // destroyed is skipped.
    delayedExecutor_->Execute(RoundResultDelay, [weak = weak_from_this(), gameEnded] {
        // The event is captured by copy, since the reference is not sure to be valid when the
        // delay is over.
        if (const auto self = weak.lock()) {
            self->screen_.ShowGameEnded(self->navigator_.lock(), gameEnded);
        }
    });
    const auto user = userProvider_->GetUser();
    // Without a user, or with a user who did not take part in this race, no points are reported.
    // The result is already scheduled by then and appears regardless.
    if (!user.HasValue()) return;
    const auto player = gameEnded.FindPlayer(user.Value().UserId());
    if (!player.HasValue()) return;
    rateConditionsService_->MatchEndedWithPoints(
        static_cast<std::int32_t>(player.Value().Trophies));
}

}  // namespace Norvale::Features::Gameplay::Presentation

#pragma once
// The race screen's presenter: while the screen is shown it pushes the waiting room and listens
// for the end of the race, which it reports to the rating rules at once and turns into the round
// result 8.5 s later. That push is never cancelled, not even when the screen hides first. One
// presenter serves every race of its screen.
//
//   auto presenter = GameplayScreenPresenter::Create(screen, bus, delayedExecutor, navigator,
//                                                    rateConditions, userProvider);

#include "app/shared/account/UserProvider.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/utils/DelayedExecutor.h"
#include "game/race/Core/Domain/Events/GameEndedEvent.h"
#include "game/race/Presentation/GameplayScreen.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "progression/rater/RateConditionsService.h"
#include "toolkit/navigator/Navigator.h"

#include <chrono>
#include <memory>

namespace Norvale::Features::Gameplay::Presentation {

class GameplayScreenPresenter : public std::enable_shared_from_this<GameplayScreenPresenter> {
  public:
    static constexpr auto RoundResultDelay = std::chrono::milliseconds(8500);

    // `screen` owns the presenter, so it outlives it. Attaches Present to the screen's OnEnabled
    // and Dispose to its OnDisabled until the presenter is destroyed.
    static std::shared_ptr<GameplayScreenPresenter> Create(
        GameplayScreen& screen, std::shared_ptr<Application::ApplicationEventBus> eventBus,
        std::shared_ptr<Application::DelayedExecutor> delayedExecutor,
        std::shared_ptr<Package::ViewNavigator::Domain::Navigator> navigator,
        std::shared_ptr<Rater::RateConditionsService> rateConditionsService,
        std::shared_ptr<Application::UserProvider> userProvider);

    ~GameplayScreenPresenter();
    GameplayScreenPresenter(const GameplayScreenPresenter&) = delete;
    GameplayScreenPresenter& operator=(const GameplayScreenPresenter&) = delete;

    void Present();
    void Dispose();

  private:
    GameplayScreenPresenter(GameplayScreen& screen,
                            std::shared_ptr<Application::ApplicationEventBus> eventBus,
                            std::shared_ptr<Application::DelayedExecutor> delayedExecutor,
                            std::weak_ptr<Package::ViewNavigator::Domain::Navigator> navigator,
                            std::shared_ptr<Rater::RateConditionsService> rateConditionsService,
                            std::shared_ptr<Application::UserProvider> userProvider);

    void OnGameEnded(const Core::Domain::Events::GameEndedEvent& gameEnded);

    GameplayScreen& screen_;
    const std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    const std::shared_ptr<Application::DelayedExecutor> delayedExecutor_;
    // Not owned: the navigator holds the screen, which holds this presenter.
    const std::weak_ptr<Package::ViewNavigator::Domain::Navigator> navigator_;
    const std::shared_ptr<Rater::RateConditionsService> rateConditionsService_;
    const std::shared_ptr<Application::UserProvider> userProvider_;
    const std::shared_ptr<Reactive::CompositeDisposable> subscriptions_ =
        std::make_shared<Reactive::CompositeDisposable>();
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Gameplay::Presentation

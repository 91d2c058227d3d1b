#pragma once
// The banner plays the race's result 6.5 s after it ends, two seconds before the round result
// replaces the race screen; the panel hides whenever players gather in a room.

#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/utils/DelayedExecutor.h"
#include "game/hud/result/ResultWidget.h"
#include "platform_if/rx/CompositeDisposable.h"

#include <memory>

namespace Norvale::Features::Gameplay::Hud {

// Held by a shared handle: a pending banner skips a widget destroyed in the meantime.
class ResultWidgetPresenter : public std::enable_shared_from_this<ResultWidgetPresenter> {
  public:
    static constexpr Reactive::Duration BannerDelay = std::chrono::milliseconds(6500);

    ResultWidgetPresenter(ResultWidget& widget,
                          std::shared_ptr<Application::ApplicationEventBus> eventBus,
                          std::shared_ptr<Application::DelayedExecutor> delayedExecutor);
    ~ResultWidgetPresenter();
    ResultWidgetPresenter(const ResultWidgetPresenter&) = delete;
    ResultWidgetPresenter& operator=(const ResultWidgetPresenter&) = delete;

  private:
    void Present();
    void Dispose();

    ResultWidget& widget_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    std::shared_ptr<Application::DelayedExecutor> delayedExecutor_;
    std::shared_ptr<Reactive::CompositeDisposable> subscriptions_ =
        std::make_shared<Reactive::CompositeDisposable>();
    Reactive::CompositeDisposable lifetime_;
};

class GameFinishWidgetPresenter {
  public:
    GameFinishWidgetPresenter(GameFinishWidget& widget,
                              std::shared_ptr<Application::ApplicationEventBus> eventBus);
    ~GameFinishWidgetPresenter();
    GameFinishWidgetPresenter(const GameFinishWidgetPresenter&) = delete;
    GameFinishWidgetPresenter& operator=(const GameFinishWidgetPresenter&) = delete;

  private:
    void Subscribe();
    void Unsubscribe();

    GameFinishWidget& widget_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    std::shared_ptr<Reactive::CompositeDisposable> disposables_ =
        std::make_shared<Reactive::CompositeDisposable>();
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Gameplay::Hud

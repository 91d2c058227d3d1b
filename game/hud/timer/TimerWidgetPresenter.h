#pragma once
// Runs the radial clock of each question: whole seconds from "NewQuestionEvent", frozen by the
// question's "GameStatusEvent", ended when the time is up.

#include "app/shared/bus/ApplicationEventBus.h"
#include "game/hud/timer/TimerWidget.h"
#include "platform_if/rx/CompositeDisposable.h"

#include <memory>

namespace Norvale::Features::Gameplay::Hud {

class TimerWidgetPresenter {
  public:
    TimerWidgetPresenter(TimerWidget& widget,
                         std::shared_ptr<Application::ApplicationEventBus> eventBus);
    ~TimerWidgetPresenter();
    TimerWidgetPresenter(const TimerWidgetPresenter&) = delete;
    TimerWidgetPresenter& operator=(const TimerWidgetPresenter&) = delete;

    void StartTimer(int seconds);
    void StopTimer();

  private:
    void ListenEvents();
    void ResetWidgetState();
    void StopListeningEvents();

    TimerWidget& widget_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    std::shared_ptr<Reactive::CompositeDisposable> disposables_ =
        std::make_shared<Reactive::CompositeDisposable>();
    std::shared_ptr<Reactive::CompositeDisposable> timerDisposable_ =
        std::make_shared<Reactive::CompositeDisposable>();
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Gameplay::Hud

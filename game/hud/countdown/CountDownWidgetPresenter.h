#pragma once
// Starts the ready-and-go message 1 s after the server's race countdown, timed from the moment the
// countdown message arrived, and hides it at the first question.

#include "app/shared/bus/ApplicationEventBus.h"
#include "game/hud/countdown/CountDownWidget.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "platform_if/rx/CompositeDisposable.h"

#include <memory>

namespace Norvale::Features::Gameplay::Hud {

class CountDownWidgetPresenter {
  public:
    CountDownWidgetPresenter(CountDownWidget& widget,
                             std::shared_ptr<Application::ApplicationEventBus> applicationEventBus);
    ~CountDownWidgetPresenter();
    CountDownWidgetPresenter(const CountDownWidgetPresenter&) = delete;
    CountDownWidgetPresenter& operator=(const CountDownWidgetPresenter&) = delete;

  private:
    void Subscribe();
    void UnSubscribe();
    void OnCountdownStart(const Core::Domain::Events::CountdownEvent& e);
    void OnNewQuestion();
    void StartCountdown(const Core::Domain::Events::CountdownEvent& e);
    void SetMessage(int value, System::TimeSpan stepsDuration);

    CountDownWidget& widget_;
    std::shared_ptr<Application::ApplicationEventBus> applicationEventBus_;
    std::shared_ptr<Reactive::CompositeDisposable> disposables_ =
        std::make_shared<Reactive::CompositeDisposable>();
    // Only the pending start and the running countdown, which the first question stops.
    std::shared_ptr<Reactive::CompositeDisposable> countdownSubscription_ =
        std::make_shared<Reactive::CompositeDisposable>();
    // The step last shown; kept from race to race, so a step equal to it is not shown again.
    int currentCount_ = -1;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Gameplay::Hud

#pragma once
// Drives the booster animation while the widget is enabled: every question rebuilds the preview
// of the stored account's car, and a used booster plays the animation. Main thread only.

#include "app/shared/account/UserProvider.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "game/hud/boosters/RightAnswerUsedWidget.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Event.h"

#include <memory>

namespace Norvale::Features::Gameplay::Hud {

class RightAnswerUsedWidgetPresenter {
  public:
    // The widget must outlive the presenter; Present and Dispose are attached to its events.
    RightAnswerUsedWidgetPresenter(RightAnswerUsedWidget& widget,
                                   std::shared_ptr<Application::ApplicationEventBus> eventBus,
                                   std::shared_ptr<Application::UserProvider> userProvider);
    ~RightAnswerUsedWidgetPresenter();
    RightAnswerUsedWidgetPresenter(const RightAnswerUsedWidgetPresenter&) = delete;
    RightAnswerUsedWidgetPresenter& operator=(const RightAnswerUsedWidgetPresenter&) = delete;

    void Present();
    void Dispose();

  private:
    void OnNewQuestion();

    RightAnswerUsedWidget& widget_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    std::shared_ptr<Application::UserProvider> userProvider_;
    Reactive::CompositeDisposable subscriptions_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Gameplay::Hud

#pragma once
// Hides the home screen's tab buttons from "StartGame" until the next "ReturnToHome". It
// subscribes the two topics each time the screen is enabled and keeps every subscription until it
// is destroyed with its screen (hiding and showing are idempotent, so the repeats do not show).

#include "app/screens/home/HomeScreen.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "platform_if/rx/CompositeDisposable.h"

#include <memory>

namespace Norvale::Features::Home {

class HomeScreenPresenter {
  public:
    // `homeScreen` owns the presenter, so it outlives it.
    HomeScreenPresenter(HomeScreen& homeScreen,
                        std::shared_ptr<Application::ApplicationEventBus> eventBus);
    ~HomeScreenPresenter();
    HomeScreenPresenter(const HomeScreenPresenter&) = delete;
    HomeScreenPresenter& operator=(const HomeScreenPresenter&) = delete;

  private:
    void OnEnabled();

    HomeScreen& homeScreen_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    std::shared_ptr<Reactive::CompositeDisposable> disposables_ =
        std::make_shared<Reactive::CompositeDisposable>();
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Home

#pragma once
// Shows the stored account's avatar and name each time the header is enabled and follows renames
// until it is disabled. Main thread only.

#include "app/shared/account/UserDetailsRepository.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "game/hud/HeaderWidget.h"
#include "platform_if/rx/CompositeDisposable.h"

#include <memory>

namespace Norvale::Gameplay::Hud {

class HeaderWidgetPresenter {
  public:
    // The widget must outlive the presenter; Present and Dispose are attached to its events.
    HeaderWidgetPresenter(
        HeaderWidget& widget, std::shared_ptr<Application::ApplicationEventBus> eventBus,
        std::shared_ptr<Application::UserDetailsRepository> userDetailsRepository);
    ~HeaderWidgetPresenter();
    HeaderWidgetPresenter(const HeaderWidgetPresenter&) = delete;
    HeaderWidgetPresenter& operator=(const HeaderWidgetPresenter&) = delete;

    void Present();
    void Dispose();

  private:
    HeaderWidget& widget_;
    std::shared_ptr<Application::ApplicationEventBus> eventBus_;
    std::shared_ptr<Application::UserDetailsRepository> userDetailsRepository_;
    Reactive::CompositeDisposable disposables_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Gameplay::Hud

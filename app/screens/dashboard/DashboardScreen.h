#pragma once
// The dashboard as its presenter drives it: the player's car at rest, the play button, and the
// moments a popup covers and uncovers it.

#include "app/shared/ui/Presentable.h"
#include "app/shared/values/User.h"
#include "platform_if/scene/Event.h"

namespace Norvale::Features::Dashboard {

class DashboardScreen : public virtual Application::SharedUI::Presentable {
  public:
    // A play click that got through the click filter.
    virtual Scene::Event<>& OnPlayClick() = 0;
    virtual Scene::Event<>& OnOverlayShown() = 0;
    virtual Scene::Event<>& OnOverlayHide() = 0;
    // Pushes the race screen on the application's navigator.
    virtual void NavigateToGame() = 0;
    // Shows the user's equipped car at rest.
    virtual void SetupPlayer(const Application::User& user) = 0;
};

}  // namespace Norvale::Features::Dashboard

#pragma once
// The events tab of the home screen. Its content is made in the scene; in code it only tells
// analytics, each time it is enabled, that the player opened it ("nav_view_events").

#include "app/shared/ui/Presentable.h"
#include "toolkit/navigator/VantaView.h"

namespace Norvale::Features::Events {

class VantaEventsScreen : public ::ViewNavigator::Infrastructure::Behaviours::VantaView,
                          public Application::SharedUI::Presentable {
  public:
    static constexpr const char* ViewEventsEvent = "view_events";

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Norvale::Features::Events

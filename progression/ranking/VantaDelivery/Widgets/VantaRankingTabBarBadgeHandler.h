#pragma once
// Marks the home tab bar's ranking tab when the player has not opened it for more than
// `hoursDelayToShowBadge` hours (12 by default). Sits on the tab's TabBarButton and checks once,
// when it wakes; a click on the tab hides the badge and stores the time of the click under the
// player's "LastTimeRankingTabSeen" (round-trip text).

#include "app/shared/clock/Clock.h"
#include "app/shared/storage/UserLocalStorage.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "toolkit/navigator/TabBarButton.h"

#include <cstdint>
#include <memory>

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

class VantaRankingTabBarBadgeHandler final : public Scene::Component {
  public:
    static constexpr const char* LastTimeSeenKey = "LastTimeRankingTabSeen";

    // Strictly more than this many hours since the last visit show the badge.
    static bool BadgeDue(const System::DateTime& lastSeen, const System::DateTime& now,
                         std::int32_t hoursDelay);

    void SetHoursDelayToShowBadge(std::int32_t hours) { hoursDelayToShowBadge_ = hours; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void CheckBadge();
    void OnTabClicked();
    void ShowBadge(bool shown);

    std::int32_t hoursDelayToShowBadge_ = 12;
    std::shared_ptr<::ViewNavigator::Domain::TabBarButton> tabBarButton_;
    std::shared_ptr<Application::UserLocalStorage> userLocalStorage_;
    std::shared_ptr<Application::Clock> clock_;
    Reactive::CompositeDisposable clicks_;
};

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets

#pragma once
// The badge of the garage tab (on the tab's button, beside its TabBarButton). It shows when a draw
// becomes affordable at a price the garage has not yet shown as affordable, and for one check
// after a league change. Opening the garage while a draw is affordable records its price
// ("LastCarValueOffer"); each check records the league ("LastLeagueCustomizationBadge"). Checks
// run when the dashboard is populated and whenever coins move.

#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/storage/UserLocalStorage.h"
#include "economy/customization/Core/Services/PurchaseCarsService.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "progression/leagues/Core/Services/LeaguesService.h"
#include "toolkit/navigator/TabBarButton.h"

#include <memory>

namespace Norvale::Features::Customization::VantaDelivery {

class VantaCustomizationTabBarBadgeHandler final : public Scene::Component {
  public:
    static constexpr const char* LastCarValueOfferKey = "LastCarValueOffer";
    static constexpr const char* LastLeagueKey = "LastLeagueCustomizationBadge";

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    bool Affordable();
    void OnGarageShown();
    void Check();
    bool LeagueRule(bool candidate);

    std::shared_ptr<Core::Services::PurchaseCarsService> purchases_;
    std::shared_ptr<Application::UserLocalStorage> storage_;
    std::shared_ptr<Leagues::Core::Services::LeaguesService> leagues_;
    std::shared_ptr<::ViewNavigator::Domain::TabBarButton> tabBarButton_;
    Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Norvale::Features::Customization::VantaDelivery

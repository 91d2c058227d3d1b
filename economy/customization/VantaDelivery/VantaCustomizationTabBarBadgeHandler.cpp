/*
 * Boils price, coins and league down to one on/off flag for a tab's badge. Awake resolves the
 * services and subscribes to the bus; the garage topic goes through OnGarageShown, which stores
 * the price and then calls Check, while the other topics go straight to Check. What the player has
 * already seen is kept in user storage, not in this object. LeagueRule rewrites the stored league
 * as it reads it, so each extra call to Check uses up a league change.
 */
#include "economy/customization/VantaDelivery/VantaCustomizationTabBarBadgeHandler.h"

#include "app/di/DependencyManager.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "platform_if/scene/GameObject.h"
#include "progression/leagues/Core/Domain/LeagueId.h"

#include <cstdint>

namespace Norvale::Features::Customization::VantaDelivery {

using Application::DependencyManager;
using Leagues::Core::Domain::LeagueId;

namespace {
constexpr const char* CoinsDepositedTopic = Application::CoinsDepositedEvent::Topic;
}

void VantaCustomizationTabBarBadgeHandler::Awake() {
    purchases_ = DependencyManager::Resolve<Core::Services::PurchaseCarsService>();
    storage_ = DependencyManager::Resolve<Application::UserLocalStorage>();
    leagues_ = DependencyManager::Resolve<Leagues::Core::Services::LeaguesService>();
    tabBarButton_ = GameObject()->GetComponent<::ViewNavigator::Domain::TabBarButton>();
    const auto bus = DependencyManager::Resolve<Application::ApplicationEventBus>();
    // The handlers hold the component weakly: a subscription does not keep it alive, and an event
    // that comes after its release does nothing.
    std::weak_ptr<VantaCustomizationTabBarBadgeHandler> weak =
        std::static_pointer_cast<VantaCustomizationTabBarBadgeHandler>(shared_from_this());
    subscriptions_.Add(bus->Get(Application::CustomizationScreenShownEvent::Topic)
                           .Subscribe([weak](const Reactive::Unit&) {
                               if (auto self = weak.lock()) self->OnGarageShown();
                           }));
    for (const char* topic : {Application::DashboardPopulatedEvent::Topic, CoinsDepositedTopic}) {
        subscriptions_.Add(bus->Get(topic).Subscribe([weak](const Reactive::Unit&) {
            if (auto self = weak.lock()) self->Check();
        }));
    }
}

void VantaCustomizationTabBarBadgeHandler::OnDestroy() {
    subscriptions_.Clear();
}

bool VantaCustomizationTabBarBadgeHandler::Affordable() {
    return purchases_->HasEnoughCoinsForNext() && purchases_->HasCarsLeftToBuy();
}

void VantaCustomizationTabBarBadgeHandler::OnGarageShown() {
    // The price is stored before Check runs: with 500 stored and a next price of 500, newOffer is
    // false and only a league change can light the badge.
    if (Affordable()) {
        storage_->SetInt(LastCarValueOfferKey,
                         static_cast<std::int32_t>(purchases_->NextPurchaseValue()));
    }
    Check();
}

void VantaCustomizationTabBarBadgeHandler::Check() {
    const bool newOffer =
        purchases_->NextPurchaseValue() != storage_->GetInt(LastCarValueOfferKey, 0);
    // LeagueRule is called even when the candidate is false, because it also has to store the
    // league.
    const bool shown = LeagueRule(Affordable() && newOffer);
    if (tabBarButton_ != nullptr && tabBarButton_->Badge != nullptr) {
        tabBarButton_->Badge->SetActive(shown);
    }
}

bool VantaCustomizationTabBarBadgeHandler::LeagueRule(bool candidate) {
    const LeagueId current = leagues_->GetCurrent().LeagueId();
    // With nothing stored the league counts as Wood, so a first check in Wood reports no change. A
    // name that cannot be parsed becomes None.
    const LeagueId stored =
        Leagues::Core::Domain::ParseLeagueId(storage_->GetString(LastLeagueKey, "Wood"))
            .OrElse(LeagueId::None);
    storage_->SetString(LastLeagueKey, Leagues::Core::Domain::ToString(current));
    return candidate || current != stored;
}

}  // namespace Norvale::Features::Customization::VantaDelivery

/*
 * Shows a badge on the ranking tab when the last stored visit is too long ago, and hides it on a
 * click. Awake finds the button, storage and clock, then decides the badge once through
 * CheckBadge. A click writes the current time under LastTimeSeenKey, which the next check reads
 * back.
 */
#include "progression/ranking/VantaDelivery/Widgets/VantaRankingTabBarBadgeHandler.h"

#include "app/di/DependencyManager.h"
#include "app/shared/clock/DateUtils.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/GameObject.h"

#include <string>

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

using Application::DependencyManager;

bool VantaRankingTabBarBadgeHandler::BadgeDue(const System::DateTime& lastSeen,
                                              const System::DateTime& now,
                                              std::int32_t hoursDelay) {
    // Fractions of an hour count: 88200 seconds give 24.5, which exceeds a delay of 24, while
    // 86400 seconds give exactly 24 and do not.
    const double hours = (now - lastSeen).TotalSeconds() / 3600.0;
    return hours > static_cast<double>(hoursDelay);
}

void VantaRankingTabBarBadgeHandler::Awake() {
    tabBarButton_ = GameObject()->GetComponent<::ViewNavigator::Domain::TabBarButton>();
    userLocalStorage_ = DependencyManager::Resolve<Application::UserLocalStorage>();
    clock_ = DependencyManager::Resolve<Application::Clock>();
    // Without a tab button no click is heard, so no visit is stored here, and ShowBadge has
    // nothing to change.
    if (tabBarButton_ != nullptr) {
        std::weak_ptr<VantaRankingTabBarBadgeHandler> weak =
            std::static_pointer_cast<VantaRankingTabBarBadgeHandler>(shared_from_this());
        clicks_.Add(tabBarButton_->OnClick().Subscribe([weak](Reactive::Unit) {
            if (auto self = weak.lock()) self->OnTabClicked();
        }));
    }
    // Must follow the two Resolve calls above, since the check reads both storage and clock.
    CheckBadge();
}

void VantaRankingTabBarBadgeHandler::OnDestroy() {
    clicks_.Clear();
}

void VantaRankingTabBarBadgeHandler::CheckBadge() {
    const std::string stored = userLocalStorage_->GetString(LastTimeSeenKey, "");
    // No stored time means no recorded visit, so the badge shows at once, whatever the delay.
    if (stored.empty()) {
        ShowBadge(true);
        return;
    }
    try {
        ShowBadge(BadgeDue(Application::DateUtils::DeserializeTime(stored), clock_->Now(),
                           hoursDelayToShowBadge_));
    } catch (const System::FormatException& error) {
        // A text this client did not write reads as no visit at all.
        Engine::ConsoleLog::Warning(std::string("Ranking: unreadable ") + LastTimeSeenKey + ": " +
                                    error.what());
        ShowBadge(true);
    }
}

void VantaRankingTabBarBadgeHandler::OnTabClicked() {
    ShowBadge(false);
    // Written with the serializer that matches DeserializeTime in CheckBadge; changing one without
    // the other would make stored visits unreadable.
    userLocalStorage_->SetString(LastTimeSeenKey,
                                 Application::DateUtils::SerializeTime(clock_->Now()));
}

void VantaRankingTabBarBadgeHandler::ShowBadge(bool shown) {
    if (tabBarButton_ != nullptr && tabBarButton_->Badge != nullptr) {
        tabBarButton_->Badge->SetActive(shown);
    }
}

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets

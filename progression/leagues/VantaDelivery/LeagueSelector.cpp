/*
 * Ties a widget to the player's league while it is enabled. OnEnable runs the subclass's Setup,
 * then subscribes to the next frame and, if live, to league changes; both paths end in Select.
 * OnDisable drops both subscriptions together.
 */
#include "progression/leagues/VantaDelivery/LeagueSelector.h"

#include "app/di/DependencyManager.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "platform_if/rx/FrameSources.h"
#include "progression/leagues/Core/Domain/OnLeagueChangeEvent.h"
#include "progression/leagues/Core/Services/LeaguesService.h"

#include <cstdint>

namespace Norvale::Features::Leagues::VantaDelivery {

using Application::DependencyManager;

void LeagueSelector::Select(const Core::Domain::League&) {}

void LeagueSelector::Setup() {}

void LeagueSelector::OnEnable() {
    Setup();
    subscriptions_.Clear();
    // The callbacks hold the selector weakly, so the subscriptions it owns do not keep it alive.
    const std::weak_ptr<LeagueSelector> weak =
        std::static_pointer_cast<LeagueSelector>(shared_from_this());
    // The league is read when the frame fires, so a change made just after enabling is already
    // included.
    subscriptions_.Add(Reactive::EveryUpdate().Take(1).Subscribe([weak](std::int64_t) {
        if (const auto selector = weak.lock()) {
            selector->Select(
                DependencyManager::Resolve<Core::Services::LeaguesService>()->GetCurrent());
        }
    }));
    if (!updateLive) return;
    subscriptions_.Add(DependencyManager::Resolve<Application::ApplicationEventBus>()
                           ->Get<Core::Domain::OnLeagueChangeEvent>()
                           .Subscribe([weak](const Core::Domain::OnLeagueChangeEvent& change) {
                               if (const auto selector = weak.lock()) {
                                   selector->Select(change.NewLeague);
                               }
                           }));
}

void LeagueSelector::OnDisable() {
    subscriptions_.Clear();
}

}  // namespace Norvale::Features::Leagues::VantaDelivery

/*
 * Subscribes to the countdown topic on the event bus and executes the refresh action for each
 * event, ignoring the ranking it returns.
 */
#include "progression/ranking/Infrastructure/RankingEventHandler.h"

#include "game/race/Core/Domain/Events/RaceEvents.h"

#include <utility>

namespace Norvale::Features::Ranking::Infrastructure {

RankingEventHandler::RankingEventHandler(
    std::shared_ptr<Application::ApplicationEventBus> eventBus,
    std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh)
    : eventBus_(std::move(eventBus)), refresh_(std::move(refresh)) {}

RankingEventHandler::~RankingEventHandler() {
    // The handle is null until Start has run.
    if (listening_) listening_->Dispose();
}

void RankingEventHandler::Start() {
    if (listening_) return;
    // The callback shares ownership of the action and does not touch the handler. The inner
    // subscription is not stored, so disposing `listening_` ends the listening but gives no handle
    // on a refresh already running.
    listening_ =
        eventBus_->Get(Gameplay::Core::Domain::Events::CountdownEvent::Topic)
            .Subscribe([refresh = refresh_](Reactive::Unit) {
                refresh->Execute().Subscribe([](const Core::Domain::SeasonalRankingPtr&) {});
            });
}

}  // namespace Norvale::Features::Ranking::Infrastructure

#pragma once
// Turns race events and a few application events into analytics, so the race code logs almost
// nothing itself, and keeps the race's live data for the right-answer booster:
//   "GameStatusEvent"        the round (counted per game id), the live data, "gpy_answer_question"
//                            and, when the race ends for the player, "gpy_race_finished"
//   "UserSelectedAnswerInternalEvent", "UserUsedRightAnswerInternalEvent", "NewQuestionEvent"
//                            the player's answer to the current question
//   "UserDuplicatedScoreInternalEvent"  "gpy_double_trophies_claimed"
//   "RoomStatusEvent"        the opponents in the room
//   "UserNameUpdatedEvent"   "nav_change_username"
//   "DailyBonusCollectedEvent"  "day_bonus_collect" with "day"
//   "UnhandledErrorEvent"    "tec_unexpected_error", credentials redacted
// Whether a race is the device's first is kept device-wide under "isFirstRace".
//
//   auto subscriptions = MetricHandlerPresenter::Create(metrics, bus, users, storage, liveData);
//
// The presenter never ends its subscriptions, which hold it: whoever made it ends them with the
// scene it belongs to (they keep the bus and the metrics service alive, and with them what those
// hold). A payload that does not decode is logged and skipped. Main thread only.

#include "app/errors/UnexpectedErrorEvent.h"
#include "app/shared/account/UserIdProvider.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/metrics/MetricsService.h"
#include "app/shared/storage/LocalStorage.h"
#include "core/maybe/Maybe.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "game/race/Core/Services/LiveDataRepository.h"
#include "platform_if/rx/CompositeDisposable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Norvale::Features::Metrics {

class MetricHandlerPresenter final : public std::enable_shared_from_this<MetricHandlerPresenter> {
  public:
    static constexpr const char* IsFirstRaceKey = "isFirstRace";

    // Subscribes to the bus's topics in the order of the list above; gives the subscriptions.
    static std::shared_ptr<Reactive::CompositeDisposable> Create(
        std::shared_ptr<MetricsService> metricsService,
        const std::shared_ptr<Application::ApplicationEventBus>& eventBus,
        std::shared_ptr<Application::UserIdProvider> userIdProvider,
        std::shared_ptr<Application::LocalStorage> localStorage,
        std::shared_ptr<LiveDataRepository> liveDataRepository);

  private:
    using GameStatusEvent = Gameplay::Core::Domain::Events::GameStatusEvent;

    MetricHandlerPresenter(std::shared_ptr<MetricsService> metricsService,
                           std::shared_ptr<Application::UserIdProvider> userIdProvider,
                           std::shared_ptr<Application::LocalStorage> localStorage,
                           std::shared_ptr<LiveDataRepository> liveDataRepository);

    void Subscribe(const Application::ApplicationEventBus& eventBus,
                   Reactive::CompositeDisposable& subscriptions);
    void OnGameStatus(const GameStatusEvent& status);
    void LogRaceFinished(const GameStatusEvent& status, bool eliminated,
                         const Functional::Maybe::Maybe<Application::UserId>& userId);
    std::string AnsweredCorrectly(const GameStatusEvent& status) const;
    void OnUnexpectedError(const Application::Errors::UnexpectedErrorEvent& error);

    std::shared_ptr<MetricsService> metricsService_;
    std::shared_ptr<Application::UserIdProvider> userIdProvider_;
    std::shared_ptr<Application::LocalStorage> localStorage_;
    std::shared_ptr<LiveDataRepository> liveDataRepository_;
    std::int64_t lastGameId_ = 0;
    std::int32_t roundNumber_ = 0;
    Functional::Maybe::Maybe<Gameplay::Core::Domain::AnswerId> userSelectedAnswer_;
    bool userSelectedRightAnswer_ = false;
};

}  // namespace Norvale::Features::Metrics

/*
 * Listens to race and application topics on the bus and turns what arrives into metrics and live
 * race data. Create builds one presenter and hands it to the handlers that Subscribe registers, so
 * they all share its round counter, its last game id and the player's current answer. Answer and
 * booster events fill that state ahead of a game status, which reads it, and a new question clears
 * it. A game status advances the round first, then updates the live data, logs the answer and, if
 * the race is over for the player, logs the race's end from the same round number.
 */
#include "progression/metrics/MetricHandlerPresenter.h"

#include "app/shared/bus/ApplicationEvents.h"
#include "core/eventbus/SingleStreamEventBusSerializer.h"
#include "core/maybe/MaybeEnumerable.h"
#include "economy/inventory/Core/Services/CoinsRewardsService.h"
#include "game/race/Core/Domain/Events/InternalEvents.h"
#include "platform/analytics/data/EventCategories.h"
#include "platform_if/log/ConsoleLog.h"
#include "toolkit/web/RequestLog.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <ranges>
#include <utility>

namespace Norvale::Features::Metrics {
namespace {

using Analytics::EventCategories;
using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;
using Gameplay::Core::Domain::Player;
namespace Events = Gameplay::Core::Domain::Events;

// Runs `handler` with each payload of the topic that decodes; one that does not is logged and
// skipped, so the subscription outlives it.
template <class T, class Handler>
Reactive::DisposablePtr Listen(const Application::ApplicationEventBus& bus,
                               const std::string& topic, Handler handler) {
    // The topic is captured by value because the handler's warning needs it long after Listen has
    // returned.
    return bus.Events(topic).Subscribe([topic, handler = std::move(handler)](
                                           const EventBus::Event& event) {
        // The optional carries the payload out of the try block, so the handler runs outside it.
        // An exception thrown by the handler is therefore not reported as a payload that does not
        // decode.
        std::optional<T> payload;
        try {
            payload.emplace(EventBus::SingleStreamEventBusSerializer::Deserialize<T>(event.Data()));
        } catch (const std::exception& error) {
            Engine::ConsoleLog::Warning("Metrics - a \"" + topic +
                                        "\" payload does not decode: " + error.what());
            return;
        }
        handler(*payload);
    });
}

// For topics where the arrival alone matters: the handler gets no payload, so nothing is decoded
// here and there is no decoding failure to skip.
template <class Handler>
Reactive::DisposablePtr ListenToUnits(const Application::ApplicationEventBus& bus,
                                      const std::string& topic, Handler handler) {
    return bus.Get(topic).Subscribe(
        [handler = std::move(handler)](const Reactive::Unit&) { handler(); });
}

// Compares ids alone; the name and trophies in the status play no part in finding the player.
bool IsUser(const Player& player, const Application::UserId& userId) {
    return player.User.UserId() == userId;
}

}  // namespace

std::shared_ptr<Reactive::CompositeDisposable> MetricHandlerPresenter::Create(
    std::shared_ptr<MetricsService> metricsService,
    const std::shared_ptr<Application::ApplicationEventBus>& eventBus,
    std::shared_ptr<Application::UserIdProvider> userIdProvider,
    std::shared_ptr<Application::LocalStorage> localStorage,
    std::shared_ptr<LiveDataRepository> liveDataRepository) {
    // The constructor is private, which rules out std::make_shared. The presenter must belong to a
    // shared_ptr before Subscribe runs, since shared_from_this throws on an object that none owns.
    std::shared_ptr<MetricHandlerPresenter> presenter(
        new MetricHandlerPresenter(std::move(metricsService), std::move(userIdProvider),
                                   std::move(localStorage), std::move(liveDataRepository)));
    auto subscriptions = std::make_shared<Reactive::CompositeDisposable>();
    presenter->Subscribe(*eventBus, *subscriptions);
    return subscriptions;
}

MetricHandlerPresenter::MetricHandlerPresenter(
    std::shared_ptr<MetricsService> metricsService,
    std::shared_ptr<Application::UserIdProvider> userIdProvider,
    std::shared_ptr<Application::LocalStorage> localStorage,
    std::shared_ptr<LiveDataRepository> liveDataRepository)
    : metricsService_(std::move(metricsService)),
      userIdProvider_(std::move(userIdProvider)),
      localStorage_(std::move(localStorage)),
      liveDataRepository_(std::move(liveDataRepository)) {}

void MetricHandlerPresenter::Subscribe(const Application::ApplicationEventBus& bus,
                                       Reactive::CompositeDisposable& subscriptions) {
    // A strong reference, copied into the handlers below: once Create returns, those copies are
    // what keeps the presenter alive.
    const auto self = shared_from_this();
    subscriptions.Add(Listen<Events::GameStatusEvent>(
        bus, Events::GameStatusEvent::Topic,
        [self](const auto& status) { self->OnGameStatus(status); }));
    // A later selection for the same question replaces the earlier one. A game status does not
    // clear it; the new question event does.
    subscriptions.Add(Listen<Events::UserSelectedAnswerInternalEvent>(
        bus, Events::UserSelectedAnswerInternalEvent::Topic,
        [self](const auto& event) { self->userSelectedAnswer_ = ToMaybe(event.Selection); }));
    subscriptions.Add(ListenToUnits(bus, Events::UserUsedRightAnswerInternalEvent::Topic,
                                    [self] { self->userSelectedRightAnswer_ = true; }));
    // Both fields must be reset together, or the last question's booster or selection would decide
    // how the next one is logged.
    subscriptions.Add(ListenToUnits(bus, Events::NewQuestionEvent::Topic, [self] {
        self->userSelectedRightAnswer_ = false;
        self->userSelectedAnswer_ = Nothing;
    }));
    subscriptions.Add(ListenToUnits(bus, Events::UserDuplicatedScoreInternalEvent::Topic, [self] {
        self->metricsService_->LogEvent(EventCategories::Gameplay(), "double_trophies_claimed",
                                        Nothing);
    }));
    subscriptions.Add(Listen<Events::RoomStatusEvent>(
        bus, Events::RoomStatusEvent::Topic, [self](const auto& room) {
            // The room's list counts the player too, so six players give five opponents. The size
            // is cast to a signed type before the subtraction, so an empty room gives -1, raised
            // to 0, instead of wrapping round to a huge number.
            self->liveDataRepository_->SetRemainingOpponents(
                std::max(0, static_cast<std::int32_t>(room.Players.size()) - 1));
        }));
    subscriptions.Add(ListenToUnits(bus, Application::UserNameUpdatedEvent::Topic, [self] {
        self->metricsService_->LogEvent(EventCategories::Navigation(), "change_username", Nothing);
    }));
    subscriptions.Add(Listen<Application::DailyBonusCollectedEvent>(
        bus, Application::DailyBonusCollectedEvent::Topic, [self](const auto& bonus) {
            // Logged without a category, so the name goes out as written, with no prefix such as
            // "gpy_".
            self->metricsService_->LogEvent(
                "day_bonus_collect",
                ToMaybe(MetricsProperties{{"day", std::to_string(bonus.DayCollected)}}));
        }));
    subscriptions.Add(Listen<Application::Errors::UnexpectedErrorEvent>(
        bus, Application::Errors::UnexpectedErrorEvent::Topic,
        [self](const auto& error) { self->OnUnexpectedError(error); }));
}

void MetricHandlerPresenter::OnGameStatus(const GameStatusEvent& status) {
    // Just the latest game id is remembered, so ids 7, 7, 8, 7 give rounds 1, 2, 1, 1. The
    // comparison has to come before lastGameId_ is overwritten.
    roundNumber_ = status.GameId == lastGameId_ ? roundNumber_ + 1 : 1;
    lastGameId_ = status.GameId;

    const auto userId = userIdProvider_->GetId();
    // Without a user id the player counts as eliminated, so such a status also logs the race's
    // end. A player who is in neither list counts as still racing.
    const bool eliminated =
        !userId.HasValue() ||
        std::ranges::any_of(status.EliminatedPlayers,
                            [&](const Player& player) { return IsUser(player, userId.Value()); });

    liveDataRepository_->SetRoundNumber(roundNumber_);
    liveDataRepository_->SetGameId(status.GameId);
    const auto remaining = static_cast<std::int32_t>(status.RemainingPlayers.size());
    // A player still racing is among those remaining and is taken off: five remaining give four
    // opponents. An eliminated player is not among them, so three remaining stay three.
    liveDataRepository_->SetRemainingOpponents(eliminated ? remaining : std::max(0, remaining - 1));

    // Logged ahead of the race's end, so the last question's answer comes before "race_finished".
    metricsService_->LogEvent(EventCategories::Gameplay(), "answer_question",
                              ToMaybe(MetricsProperties{
                                  {"game_id", std::to_string(status.GameId)},
                                  {"answered_correctly", AnsweredCorrectly(status)},
                                  {"round_id", std::to_string(roundNumber_)},
                              }));

    // The race can end for the player while others race on, so elimination is enough without
    // IsFinished.
    if (status.IsFinished || eliminated) LogRaceFinished(status, eliminated, userId);
}

// Works out the player's result, correct answers and coins from the status and from roundNumber_,
// which OnGameStatus must already have advanced for this status.
void MetricHandlerPresenter::LogRaceFinished(const GameStatusEvent& status, bool eliminated,
                                             const Maybe<Application::UserId>& userId) {
    // Stays empty without a user id or when neither list holds the player; trophies are then
    // logged as 0. Those remaining are searched before those eliminated.
    Maybe<Player> player;
    if (userId.HasValue()) {
        const auto isUser = [&](const Player& racer) { return IsUser(racer, userId.Value()); };
        player = Functional::Maybe::FirstMaybe(status.RemainingPlayers, isUser)
                     .Or(Functional::Maybe::FirstMaybe(status.EliminatedPlayers, isUser));
    }

    std::string result;
    // Winning needs a finished race and no elimination, not an entry in the lists. Otherwise a
    // listed player's trophies decide between "partial_won" and "lost", and with no player found
    // the status stays empty.
    if (status.IsFinished && !eliminated) {
        result = "won";
    } else if (player.HasValue()) {
        result = player.Value().Trophies != 0 ? "partial_won" : "lost";
    }
    // Derived from the rounds, not from the recorded answers: a winner is credited with all of
    // them, anyone else with all but the last. Ending in round 2 gives 2 for a win and 1
    // otherwise.
    const std::int32_t correct = result == "won" ? roundNumber_ : roundNumber_ - 1;

    // Read before it is overwritten; a device with nothing stored yet reads "true". From then on
    // it reads "false", whatever the result or the account.
    const auto first = localStorage_->GetString(IsFirstRaceKey, "true");
    localStorage_->SetString(IsFirstRaceKey, "false");

    const auto trophies = player.HasValue() ? player.Value().Trophies : 0;
    metricsService_->LogEvent(
        EventCategories::Gameplay(), "race_finished",
        ToMaybe(MetricsProperties{
            {"game_id", std::to_string(status.GameId)},
            {"correct_answers_quantity", std::to_string(correct)},
            {"is_first_race_ever", first},
            {"trophies_won", std::to_string(trophies)},
            {"status", result},
            {"coins_won",
             std::to_string(
                 Inventory::Core::Services::CoinsRewardsService::RewardForTotalCorrectQuestions(
                     correct))},
        }));
}

std::string MetricHandlerPresenter::AnsweredCorrectly(const GameStatusEvent& status) const {
    // The booster is checked first, so it counts as correct even with no selection or with a wrong
    // one. A missing selection is told apart from a wrong one as "time_out".
    if (userSelectedRightAnswer_) return "true";
    if (!userSelectedAnswer_.HasValue()) return "time_out";
    return userSelectedAnswer_.Value() == status.CorrectAnswerId ? "true" : "false";
}

void MetricHandlerPresenter::OnUnexpectedError(
    const Application::Errors::UnexpectedErrorEvent& error) {
    using Web::Client::RequestLog::RedactCredentials;
    // The message, the stack trace and, further down, the HTTP body are free text that may quote
    // request headers, so they pass through RedactCredentials before they are logged.
    MetricsProperties properties{
        {"type", Application::Errors::ToString(error.Type)},
        {"popup_displayed", error.PopupDisplayed ? "True" : "False"},
        {"error", RedactCredentials(error.Message)},
        {"stack_trace", RedactCredentials(error.StackTrace)},
    };
    // A code of 0 means there is no HTTP response to report, and the body is then left out even if
    // the event has one.
    if (error.HttpCode != 0) {
        properties.emplace_back("http_code", std::to_string(error.HttpCode));
        properties.emplace_back("http_body", RedactCredentials(error.HttpBody));
    }
    metricsService_->LogEvent("tec_unexpected_error", ToMaybe(std::move(properties)));
}

}  // namespace Norvale::Features::Metrics

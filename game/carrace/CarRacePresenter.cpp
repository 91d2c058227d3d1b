/*
 * Turns bus events into commands for the race view. Room statuses keep the list of users, the
 * countdown adds a car for each of them and starts the race, a tap moves the player's car into a
 * lane, the game status plays out the result, and a new question clears the round away. The tapped
 * answer and the use of the booster are remembered until the result, which decides from them how
 * the player's car moves. Later stages of a move are scheduled through After and run only while
 * the presenter exists.
 */
#include "game/carrace/CarRacePresenter.h"

#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/easings/Easings.h"
#include "app/shared/values/NotSignedIn.h"
#include "game/race/Core/Domain/Events/InternalEvents.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <utility>

namespace Norvale::Features::Gameplay::CarRace {
namespace {

using Application::User;
using Core::Domain::AnswerId;
using Core::Domain::Player;
namespace Events = Core::Domain::Events;

// The player's car after a tap: a short push, then the long run ahead.
constexpr float PlayerPushTime = 2.25f;
constexpr float PlayerPushDistance = 480.0f;
constexpr float PlayerRunTime = 6.0f;
// The player's car after the booster: into the right lane in turbo, then a longer run.
constexpr float TurboToLaneTime = 0.8333333f;
constexpr float TurboRunTime = 9.0f;
constexpr float RunAheadDistance = 2200.0f;

// Answer ids count from 1 and lanes from 0: answer 1 is lane 0, answer 4 is lane 3.
std::int32_t LaneOf(AnswerId answer) {
    return static_cast<std::int32_t>(answer.Id() - 1);
}

bool Contains(const std::vector<User>& users, const User& user) {
    return std::find(users.begin(), users.end(), user) != users.end();
}

bool AmongPlayers(const std::vector<Player>& players, const User& user) {
    return std::any_of(players.begin(), players.end(),
                       [&](const Player& player) { return player.User == user; });
}

}  // namespace

CarRacePresenter::CarRacePresenter(CarRaceView& view,
                                   std::shared_ptr<Application::ApplicationEventBus> eventBus,
                                   std::shared_ptr<Application::UserProvider> userProvider,
                                   std::shared_ptr<Application::DelayedExecutor> delayedExecutor)
    : view_(view),
      eventBus_(std::move(eventBus)),
      userProvider_(std::move(userProvider)),
      delayedExecutor_(std::move(delayedExecutor)) {
    // The handlers capture a bare `this`; that holds because the destructor disposes of the
    // subscriptions.
    subscriptions_.Add(eventBus_->Get<Events::RoomStatusEvent>().Subscribe(
        [this](const Events::RoomStatusEvent& e) { UpdateRoom(e); }));
    subscriptions_.Add(
        eventBus_->Get(Application::ReturnToHomeEvent::Topic).Subscribe([this](Reactive::Unit) {
            EndRace();
        }));
    subscriptions_.Add(
        eventBus_->Get(Events::CountdownEvent::Topic).Subscribe([this](Reactive::Unit) {
            StartRace();
        }));
    subscriptions_.Add(eventBus_->Get<Events::UserSelectedAnswerInternalEvent>().Subscribe(
        [this](const Events::UserSelectedAnswerInternalEvent& e) { MovePlayer(e.Selection); }));
    // Just noted here: the car has to go to the correct lane, which ShowResult learns from the
    // game status.
    subscriptions_.Add(eventBus_->Get(Events::UserUsedRightAnswerInternalEvent::Topic)
                           .Subscribe([this](Reactive::Unit) { playerUsedRightAnswer_ = true; }));
    subscriptions_.Add(eventBus_->Get<Events::GameStatusEvent>().Subscribe(
        [this](const Events::GameStatusEvent& e) { ShowResult(e); }));
    subscriptions_.Add(
        eventBus_->Get(Events::NewQuestionEvent::Topic).Subscribe([this](Reactive::Unit) {
            PrepareNextQuestion();
        }));
}

CarRacePresenter::~CarRacePresenter() {
    subscriptions_.Dispose();
}

// Brings usersPlaying_ in line with the room: those who left are dropped with their cars,
// newcomers are appended. A newcomer gets no car here, as StartRace is what adds cars.
void CarRacePresenter::UpdateRoom(const Events::RoomStatusEvent& roomStatus) {
    // By id, so that a room costs time in proportion to its size.
    std::unordered_set<std::int64_t> inRoom;
    inRoom.reserve(roomStatus.Players.size());
    for (const auto& player : roomStatus.Players) inRoom.insert(player.User.UserId().Id());
    std::vector<User> left;
    std::erase_if(usersPlaying_, [&](const User& user) {
        if (inRoom.contains(user.UserId().Id())) return false;
        left.push_back(user);
        return true;
    });
    for (const auto& user : left) view_.RemoveCar(user);
    std::unordered_set<std::int64_t> playing;
    playing.reserve(usersPlaying_.size() + roomStatus.Players.size());
    for (const auto& user : usersPlaying_) playing.insert(user.UserId().Id());
    for (const auto& player : roomStatus.Players) {
        // `second` is true just for an id not seen before, which also keeps a user listed twice in
        // one status from being added twice.
        if (playing.insert(player.User.UserId().Id()).second) {
            usersPlaying_.push_back(player.User);
        }
    }
}

void CarRacePresenter::EndRace() {
    usersPlaying_.clear();
    eliminated_.clear();
    eliminatedThisRound_.clear();
    view_.RemoveAllCars();
    view_.StopRace();
}

void CarRacePresenter::StartRace() {
    for (const auto& user : usersPlaying_) view_.AddCar(user);
    view_.StartRace();
}

// A later tap in the same round replaces the stored answer and moves the car again. Player() comes
// first, so without a signed-in user it throws before anything changes.
void CarRacePresenter::MovePlayer(AnswerId selection) {
    const auto player = Player();
    playerLocalSelectedAnswer_ = Functional::Maybe::ToMaybe(selection);
    view_.PreparePlayerToMove(player, false);
    view_.MoveToLane(player, LaneOf(selection), TimeForPlayerMoveOnSelect,
                     LeftMarginDistance::None);
    view_.PlayPlayerAccelerationSound();
}

// The order matters: CrashInWrongLanes reads the eliminatedThisRound_ that is filled here, so it
// has to come after the loop over the eliminated players.
void CarRacePresenter::ShowResult(const Events::GameStatusEvent& gameStatus) {
    const auto player = Player();
    view_.PrepareOpponentsToMove(player);
    MovePlayerCar(player, gameStatus.CorrectAnswerId);

    const auto correctLane = LaneOf(gameStatus.CorrectAnswerId);
    eliminatedThisRound_.clear();
    for (const auto& eliminatedPlayer : gameStatus.EliminatedPlayers) {
        // Users already out are passed over, so they are not crashed again: with A in eliminated_
        // and a status listing A and B, only B is kept.
        if (!Contains(eliminated_, eliminatedPlayer.User)) {
            eliminatedThisRound_.push_back(eliminatedPlayer.User);
        }
    }
    for (const auto& remaining : gameStatus.RemainingPlayers) {
        if (remaining.User == player) continue;
        view_.MoveToLane(remaining.User, correctLane, TimeForOpponentsToAppear,
                         LeftMarginDistance::Medium);
    }
    const bool playerRemains = AmongPlayers(gameStatus.RemainingPlayers, player);
    if (playerRemains) view_.CarCollectCoin(player);
    view_.PrepareAndMoveObstacles(gameStatus.CorrectAnswerId, playerRemains);
    CrashInWrongLanes(player, gameStatus);
    view_.PlayOpponentsAccelerationSound();

    After(TimeForOpponentsToAppear,
          [player](CarRacePresenter& self) { self.MoveOpponentsAhead(player); });
    After(TimeToStartIncreasingTrackSpeed,
          [](CarRacePresenter& self) { self.view_.IncreaseTrackSpeed(); });
}

// There are three cases. A tapped answer wins over the booster: the car is pushed on in its lane,
// right or wrong. Without a tap, the booster drives it to the correct lane. With neither, the car
// gets no command here.
void CarRacePresenter::MovePlayerCar(const User& player, AnswerId correctAnswer) {
    if (playerLocalSelectedAnswer_.HasValue()) {
        view_.MoveCarAhead(player, PlayerPushTime, Easings::SineInOut, PlayerPushDistance);
        After(PlayerPushTime, [player](CarRacePresenter& self) {
            self.view_.MoveCarAhead(player, PlayerRunTime, Easings::BackIn, RunAheadDistance);
        });
        // A wrong answer gets the same run but no next-round sound; its crash is set up by
        // CrashInWrongLanes.
        if (playerLocalSelectedAnswer_.Value() == correctAnswer) {
            After(TimeToPlayNextRoundSound,
                  [](CarRacePresenter& self) { self.view_.PlayNextRoundSound(); });
        }
    } else if (playerUsedRightAnswer_) {
        view_.PreparePlayerToMove(player, true);
        view_.MoveToLane(player, LaneOf(correctAnswer), TurboToLaneTime, LeftMarginDistance::Large);
        After(TurboToLaneTime, [player](CarRacePresenter& self) {
            self.view_.MoveCarAhead(player, TurboRunTime, Easings::SineIn, RunAheadDistance);
        });
        After(TimeToPlayNextRoundSound,
              [](CarRacePresenter& self) { self.view_.PlayNextRoundSound(); });
    }
}

// Opponents are dealt to the wrong lanes by the answer counts, in list order, not by what each
// user chose. Say the player tapped answer 1, answer 2 is right, four opponents are out, and the
// counts are 3 for answer 1 and 1 for answer 3: the player's own choice is taken off, two cars
// crash in lane 0, one in lane 2, and the fourth is hidden.
void CarRacePresenter::CrashInWrongLanes(const User& player,
                                         const Events::GameStatusEvent& gameStatus) {
    if (playerLocalSelectedAnswer_.HasValue() && Contains(eliminatedThisRound_, player)) {
        view_.CrashOnObstacle(player, LaneOf(playerLocalSelectedAnswer_.Value()));
    }
    std::vector<User> crashList;
    crashList.reserve(eliminatedThisRound_.size());
    for (const auto& user : eliminatedThisRound_) {
        if (!(user == player)) crashList.push_back(user);
    }
    // Shared by all lanes and not set back between them, so each car is used once.
    auto next = crashList.begin();
    for (const auto& answerCount : gameStatus.AnswerSelectedCount) {
        if (answerCount.AnswerId == gameStatus.CorrectAnswerId) continue;
        auto count = answerCount.Count;
        // The server counts the player's own choice too; the player's car crashes on its own.
        if (playerLocalSelectedAnswer_.HasValue() &&
            playerLocalSelectedAnswer_.Value() == answerCount.AnswerId) {
            --count;
        }
        const auto lane = LaneOf(answerCount.AnswerId);
        // A count beyond the users left has no car to show: it is skipped.
        for (; count > 0 && next != crashList.end(); --count, ++next) {
            view_.MoveToLane(*next, lane, TimeForOpponentsToAppear, LeftMarginDistance::Medium);
            view_.CrashOnObstacle(*next, lane);
        }
    }
    for (; next != crashList.end(); ++next) view_.HideUntilNextQuestion(*next);
}

// Users eliminated this round still drive on, since they join eliminated_ only in
// PrepareNextQuestion; those out in earlier rounds may still stand in usersPlaying_ and are
// skipped.
void CarRacePresenter::MoveOpponentsAhead(const User& player) {
    for (const auto& user : usersPlaying_) {
        if (user == player || Contains(eliminated_, user)) continue;
        view_.MoveCarAhead(user, TimeForOpponentsToMoveAhead, Easings::BackIn, RunAheadDistance);
    }
}

void CarRacePresenter::PrepareNextQuestion() {
    view_.PrepareForQuestion();
    // Done at the next question and not in ShowResult, which would take the cars away before their
    // crash has played.
    for (const auto& user : eliminatedThisRound_) view_.RemoveCar(user);
    eliminated_.insert(eliminated_.end(), eliminatedThisRound_.begin(), eliminatedThisRound_.end());
    // Moved, so that a second question without a result in between removes nobody twice.
    eliminatedThisRound_.clear();
    playerLocalSelectedAnswer_ = Functional::Maybe::Nothing;
    playerUsedRightAnswer_ = false;
}

User CarRacePresenter::Player() const {
    return Application::RequireSignedIn(userProvider_->GetUser());
}

// The step receives the presenter as an argument and should not capture it: the weak pointer made
// from self_ shows whether the presenter is still there, and if it is gone the step is dropped.
// duration_cast cuts off whatever is finer than Reactive::Duration can hold.
void CarRacePresenter::After(float seconds, std::function<void(CarRacePresenter&)> step) {
    const auto delay =
        std::chrono::duration_cast<Reactive::Duration>(std::chrono::duration<float>(seconds));
    delayedExecutor_->Execute(
        delay, [self = std::weak_ptr<CarRacePresenter*>(self_), step = std::move(step)] {
            if (const auto presenter = self.lock()) step(**presenter);
        });
}

}  // namespace Norvale::Features::Gameplay::CarRace

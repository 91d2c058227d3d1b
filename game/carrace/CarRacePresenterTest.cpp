/*
 * Replays scripted races against a real CarRacePresenter and compares the timed view calls that
 * come out. The script lines become bus events or frames on a virtual clock; the presenter,
 * listening on the same bus, answers them with calls that the recording view stamps and stores.
 * Racers are looked up by name, so one name means the same user in all events of a scenario, and
 * the provider names "Me" as the player. Events must come in race order, since cars appear at the
 * countdown and a result depends on the tap or booster before it. A separate test destroys the
 * presenter while timed steps are pending.
 */
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/utils/RxDelayedExecutor.h"
#include "game/carrace/CarRacePresenter.h"
#include "game/race/Core/Domain/Events/InternalEvents.h"
#include "host/loop/ScopedFrameLoop.h"
#include "testing/RecordingCarRaceView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::CarRace {
namespace {

using Application::User;
using Core::Domain::AnswerCount;
using Core::Domain::AnswerId;
using Core::Domain::Player;
namespace Events = Core::Domain::Events;

// A race replayed as lines of a small script, each published on the bus (or the clock moved):
//   "room Me A B"                 a room status listing these players
//   "countdown", "question", "booster", "timeup", "home"
//   "tap 2"                       the player selected answer 2
//   "status 1 | Me A | C D | 1:2 2:2"   correct answer, eliminated, remaining, answer counts
//   "wait 2250"                   milliseconds on the virtual clock, in 1 ms frames
// The view's calls are compared as "<ms> <call> <arguments>" (RecordingCarRaceView).
struct Scenario {
    // Becomes the suffix of the test's name, so it must be unique among the scenarios and hold
    // just letters, digits or underscores, as GoogleTest demands.
    std::string name;
    // Runs top to bottom on one presenter. The clock moves on "wait" lines alone, so the calls
    // caused by the steps between two waits share one timestamp.
    std::vector<std::string> script;
    // The complete recording in order, not a selection: one call too many, too few or out of place
    // fails the scenario.
    std::vector<std::string> calls;
};

// GoogleTest builds a new fixture for each scenario, so the clock, the bus, the user ids and the
// presenter's memory of a race start afresh.
class CarRacePresenterTest : public ::testing::TestWithParam<Scenario> {
  protected:
    // The members, the presenter among them, are already built when this body runs. The provider
    // is shared, so filling it in here still gives the presenter its player before the first
    // event. "Me" is named first and therefore gets id 1.
    CarRacePresenterTest() { userProvider_->user = Functional::Maybe::ToMaybe(UserNamed("Me")); }

    // Returns the user already made for the name, or makes one. The identity must stay the same
    // from line to line, or a status could not refer to the cars that an earlier room line added.
    User UserNamed(const std::string& name) {
        auto [found, added] = users_.try_emplace(name);
        if (added) {
            // The new entry is already counted in size(), so ids run from 1 in order of first
            // mention: after "Me", the script "room Me A B" makes A 2 and B 3.
            found->second = User(Application::UserId(static_cast<std::int64_t>(users_.size())),
                                 Functional::Maybe::Nothing, name);
        }
        return found->second;
    }

    // Reads names from where the stream stands. With stopAtBar the closing bar is consumed too,
    // which leaves the stream at the next section; a bar met at once gives an empty list, as for
    // the eliminated in "status 1 | | Me A | 1:2".
    std::vector<Player> PlayersOf(std::istringstream& words, bool stopAtBar) {
        std::vector<Player> players;
        std::string word;
        while (words >> word && !(stopAtBar && word == "|"))
            players.push_back({UserNamed(word), 0});
        return players;
    }

    // Carries out one script line by its first word. It has to return void because FAIL() does a
    // plain return, which leaves this function but not the loop that calls it: the later lines
    // still run.
    void Run(const std::string& line) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "room") {
            // A room line has no sections, so the names run to the end of the line.
            bus_->Publish(Events::RoomStatusEvent::Topic,
                          Events::RoomStatusEvent{PlayersOf(words, false)});
        } else if (command == "countdown") {
            bus_->Publish(Events::CountdownEvent::Topic, Events::CountdownEvent{3000, 1});
        } else if (command == "question") {
            bus_->Publish(Events::NewQuestionEvent::Topic, Events::NewQuestionEvent{});
        } else if (command == "tap") {
            std::int64_t answer = 0;
            words >> answer;
            bus_->Publish(Events::UserSelectedAnswerInternalEvent::Topic,
                          Events::UserSelectedAnswerInternalEvent{AnswerId(answer)});
        } else if (command == "booster") {
            bus_->Publish(Events::UserUsedRightAnswerInternalEvent::Topic,
                          Events::UserUsedRightAnswerInternalEvent{});
        } else if (command == "timeup") {
            bus_->Publish(Events::QuestionTimeUpInternalEvent::Topic,
                          Events::QuestionTimeUpInternalEvent{});
        } else if (command == "home") {
            bus_->Publish(Application::ReturnToHomeEvent::Topic, nullptr);
        } else if (command == "status") {
            Events::GameStatusEvent status;
            std::int64_t correct = 0;
            std::string bar;
            // Takes the bar after the answer id as well. Left in the stream, it would end the
            // first PlayersOf call at once and shift each list by one section.
            words >> correct >> bar;
            status.CorrectAnswerId = AnswerId(correct);
            // These two calls must keep the order of the script's sections, eliminated before
            // remaining, because each continues where the one before it stopped.
            status.EliminatedPlayers = PlayersOf(words, true);
            status.RemainingPlayers = PlayersOf(words, true);
            std::string count;
            // What is left are pairs: "2:3" means that three players chose answer 2. The numbers
            // may exceed the eliminated players: with A alone eliminated and "1:2 2:3 4:1", A
            // crashes in lane 1 and the other places stay empty.
            while (words >> count) {
                const auto colon = count.find(':');
                status.AnswerSelectedCount.push_back({AnswerId(std::stoll(count.substr(0, colon))),
                                                      std::stoi(count.substr(colon + 1))});
            }
            bus_->Publish(Events::GameStatusEvent::Topic, status);
        } else if (command == "wait") {
            int milliseconds = 0;
            words >> milliseconds;
            // One frame per millisecond keeps the stamps exact to the millisecond. A step due
            // between two frames shows up on the later one: the booster's move of 0.833333 s is
            // followed by its drive ahead at 834.
            host_->RunFrames(milliseconds, std::chrono::milliseconds(1));
        } else {
            FAIL() << "unknown step " << line;
        }
    }

    // Declared first because the view takes its clock from it. Members go in reverse order, so the
    // loop also outlasts the presenter and the view.
    Host::ScopedFrameLoop host_;
    // A real bus rather than a mock, so the presenter's own subscriptions are part of what is
    // tested.
    std::shared_ptr<Application::ApplicationEventBus> bus_ =
        std::make_shared<Application::VantaApplicationEventBus>();
    // Entries are not removed during a scenario; the ids come from its size, and removing one
    // would hand out an id twice.
    std::map<std::string, User> users_;
    std::shared_ptr<Testing::FixedUserProvider> userProvider_ =
        std::make_shared<Testing::FixedUserProvider>();
    // Stamps each call with the main-thread clock of host_, the same clock that "wait" moves.
    Testing::RecordingCarRaceView view_{host_->MainThreadScheduler()};
    // Declared last so that it is destroyed first: it holds a plain reference to view_, which must
    // still exist while the presenter does.
    std::unique_ptr<CarRacePresenter> presenter_ = std::make_unique<CarRacePresenter>(
        view_, bus_, userProvider_, std::make_shared<Application::RxDelayedExecutor>());
};

// The whole script runs before anything is compared, so a failure shows the complete recording and
// not just the first wrong step.
TEST_P(CarRacePresenterTest, ReplaysTheRace) {
    for (const auto& line : GetParam().script) Run(line);
    EXPECT_THAT(view_.Lines(), ::testing::ElementsAreArray(GetParam().calls));
    // Checked apart from the calls, since an error that reached the host might leave the recorded
    // lines as expected.
    EXPECT_THAT(host_.UnhandledErrors(), ::testing::IsEmpty());
}

// The race up to the player's tap on answer 2 in a room of five.
const std::vector<std::string> FivePlayers = {"room Me A B C D", "countdown", "question"};
// The room status alone adds no car; the countdown adds one for each listed player and then starts
// the race. No wait has run yet, hence the stamp 0 throughout.
const std::vector<std::string> FivePlayersStarted = {
    "0 AddCar Me", "0 AddCar A",  "0 AddCar B",          "0 AddCar C",
    "0 AddCar D",  "0 StartRace", "0 PrepareForQuestion"};

// Takes the first list by value, so the shared five-player constants stay unchanged for other
// scenarios.
std::vector<std::string> Join(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// The five-car scenario shows how wrong lanes fill. Answer 1 is right, so its count crashes
// nobody. Answer 2 has two picks: the player, already in lane 1, is one, so A takes the other
// place. Answer 4 has one pick, which sends B to lane 3. An eliminated opponent left without a
// place ran out of time and is hidden instead. At 2250 the drive ahead begins, for the eliminated
// too; the next-round sound at 6500 is expected just where the player was right.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, CarRacePresenterTest,
    ::testing::Values(
        Scenario{"TheTappedAnswersLaneInOneSecond",
                 {"room Me A", "countdown", "question", "tap 3"},
                 {"0 AddCar Me", "0 AddCar A", "0 StartRace", "0 PrepareForQuestion",
                  "0 PreparePlayerToMove Me false", "0 MoveToLane Me 2 1 None",
                  "0 PlayPlayerAccelerationSound"}},
        Scenario{"WrongLanesFillFromTheCountsAndEveryoneDrivesAhead",
                 Join(FivePlayers, {"tap 2", "status 1 | Me A B | C D | 1:2 2:2 4:1", "wait 7000"}),
                 Join(FivePlayersStarted, {"0 PreparePlayerToMove Me false",
                                           "0 MoveToLane Me 1 1 None",
                                           "0 PlayPlayerAccelerationSound",
                                           "0 PrepareOpponentsToMove Me",
                                           "0 MoveCarAhead Me 2.25 SineInOut 480",
                                           "0 MoveToLane C 0 2.25 Medium",
                                           "0 MoveToLane D 0 2.25 Medium",
                                           "0 PrepareAndMoveObstacles 1 false",
                                           "0 CrashOnObstacle Me 1",
                                           "0 MoveToLane A 1 2.25 Medium",
                                           "0 CrashOnObstacle A 1",
                                           "0 MoveToLane B 3 2.25 Medium",
                                           "0 CrashOnObstacle B 3",
                                           "0 PlayOpponentsAccelerationSound",
                                           "2250 MoveCarAhead Me 6 BackIn 2200",
                                           "2250 MoveCarAhead A 6 BackIn 2200",
                                           "2250 MoveCarAhead B 6 BackIn 2200",
                                           "2250 MoveCarAhead C 6 BackIn 2200",
                                           "2250 MoveCarAhead D 6 BackIn 2200",
                                           "7000 IncreaseTrackSpeed"})},
        Scenario{
            "ARightTapCollectsTheCoinAndPlaysTheNextRoundSound",
            {"room Me A", "countdown", "question", "tap 1", "status 1 | | Me A | 1:2", "wait 7000"},
            {"0 AddCar Me", "0 AddCar A", "0 StartRace", "0 PrepareForQuestion",
             "0 PreparePlayerToMove Me false", "0 MoveToLane Me 0 1 None",
             "0 PlayPlayerAccelerationSound", "0 PrepareOpponentsToMove Me",
             "0 MoveCarAhead Me 2.25 SineInOut 480", "0 MoveToLane A 0 2.25 Medium",
             "0 CarCollectCoin Me", "0 PrepareAndMoveObstacles 1 true",
             "0 PlayOpponentsAccelerationSound", "2250 MoveCarAhead Me 6 BackIn 2200",
             "2250 MoveCarAhead A 6 BackIn 2200", "6500 PlayNextRoundSound",
             "7000 IncreaseTrackSpeed"}},
        Scenario{"TheBoosterDrivesTheTurboIntoTheRightLane",
                 {"room Me A", "countdown", "question", "booster", "status 3 | | Me A | 3:1",
                  "wait 7000"},
                 {"0 AddCar Me", "0 AddCar A", "0 StartRace", "0 PrepareForQuestion",
                  "0 PrepareOpponentsToMove Me", "0 PreparePlayerToMove Me true",
                  "0 MoveToLane Me 2 0.833333 Large", "0 MoveToLane A 2 2.25 Medium",
                  "0 CarCollectCoin Me", "0 PrepareAndMoveObstacles 3 true",
                  "0 PlayOpponentsAccelerationSound", "834 MoveCarAhead Me 9 SineIn 2200",
                  "2250 MoveCarAhead A 6 BackIn 2200", "6500 PlayNextRoundSound",
                  "7000 IncreaseTrackSpeed"}},
        Scenario{"APlayerOutOfTimeNeitherMovesNorCrashes",
                 {"room Me A", "countdown", "question", "timeup", "status 1 | Me | A | 1:1",
                  "wait 2250"},
                 {"0 AddCar Me", "0 AddCar A", "0 StartRace", "0 PrepareForQuestion",
                  "0 PrepareOpponentsToMove Me", "0 MoveToLane A 0 2.25 Medium",
                  "0 PrepareAndMoveObstacles 1 false", "0 PlayOpponentsAccelerationSound",
                  "2250 MoveCarAhead A 6 BackIn 2200"}},
        Scenario{"AnOpponentOutOfTimeIsHiddenThenRemovedAtTheNextQuestion",
                 {"room Me A B", "countdown", "question", "tap 1", "status 1 | B | Me A | 1:2",
                  "wait 2250", "question", "tap 1", "status 1 | B | Me A | 1:2", "wait 2250"},
                 {"0 AddCar Me",
                  "0 AddCar A",
                  "0 AddCar B",
                  "0 StartRace",
                  "0 PrepareForQuestion",
                  "0 PreparePlayerToMove Me false",
                  "0 MoveToLane Me 0 1 None",
                  "0 PlayPlayerAccelerationSound",
                  "0 PrepareOpponentsToMove Me",
                  "0 MoveCarAhead Me 2.25 SineInOut 480",
                  "0 MoveToLane A 0 2.25 Medium",
                  "0 CarCollectCoin Me",
                  "0 PrepareAndMoveObstacles 1 true",
                  "0 HideUntilNextQuestion B",
                  "0 PlayOpponentsAccelerationSound",
                  "2250 MoveCarAhead Me 6 BackIn 2200",
                  "2250 MoveCarAhead A 6 BackIn 2200",
                  "2250 MoveCarAhead B 6 BackIn 2200",
                  "2250 PrepareForQuestion",
                  "2250 RemoveCar B",
                  "2250 PreparePlayerToMove Me false",
                  "2250 MoveToLane Me 0 1 None",
                  "2250 PlayPlayerAccelerationSound",
                  "2250 PrepareOpponentsToMove Me",
                  "2250 MoveCarAhead Me 2.25 SineInOut 480",
                  "2250 MoveToLane A 0 2.25 Medium",
                  "2250 CarCollectCoin Me",
                  "2250 PrepareAndMoveObstacles 1 true",
                  "2250 PlayOpponentsAccelerationSound",
                  "4500 MoveCarAhead Me 6 BackIn 2200",
                  "4500 MoveCarAhead A 6 BackIn 2200"}},
        Scenario{
            "CountsBeyondTheEliminatedAreSkipped",
            {"room Me A B", "countdown", "question", "tap 1", "status 1 | A | Me B | 1:2 2:3 4:1"},
            {"0 AddCar Me", "0 AddCar A", "0 AddCar B", "0 StartRace", "0 PrepareForQuestion",
             "0 PreparePlayerToMove Me false", "0 MoveToLane Me 0 1 None",
             "0 PlayPlayerAccelerationSound", "0 PrepareOpponentsToMove Me",
             "0 MoveCarAhead Me 2.25 SineInOut 480", "0 MoveToLane B 0 2.25 Medium",
             "0 CarCollectCoin Me", "0 PrepareAndMoveObstacles 1 true",
             "0 MoveToLane A 1 2.25 Medium", "0 CrashOnObstacle A 1",
             "0 PlayOpponentsAccelerationSound"}},
        Scenario{"ARoomStatusRemovesTheCarsOfWhoLeftAndAddsEachUserOnce",
                 {"room Me A", "room Me A B", "room Me A B", "countdown", "room Me B", "countdown"},
                 {"0 AddCar Me", "0 AddCar A", "0 AddCar B", "0 StartRace", "0 RemoveCar A",
                  "0 AddCar Me", "0 AddCar B", "0 StartRace"}},
        Scenario{"ReturningHomeEndsTheRaceAndForgetsItsPlayers",
                 {"room Me A", "countdown", "question", "tap 2", "status 1 | Me | A | 1:1 2:1",
                  "home", "question", "countdown"},
                 {"0 AddCar Me", "0 AddCar A", "0 StartRace", "0 PrepareForQuestion",
                  "0 PreparePlayerToMove Me false", "0 MoveToLane Me 1 1 None",
                  "0 PlayPlayerAccelerationSound", "0 PrepareOpponentsToMove Me",
                  "0 MoveCarAhead Me 2.25 SineInOut 480", "0 MoveToLane A 0 2.25 Medium",
                  "0 PrepareAndMoveObstacles 1 false", "0 CrashOnObstacle Me 1",
                  "0 PlayOpponentsAccelerationSound", "0 RemoveAllCars", "0 StopRace",
                  "0 PrepareForQuestion", "0 StartRace"}}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });

// Queues the timed steps of a result, destroys the presenter before a frame has run, then lets
// their due times pass. The steps remain in the executor, so they must notice by themselves that
// the presenter is gone.
TEST(CarRacePresenterLifetimeTest, StepsStillPendingWhenThePresenterGoesDoNothing) {
    Host::ScopedFrameLoop host;
    const auto bus = std::make_shared<Application::VantaApplicationEventBus>();
    const auto userProvider = std::make_shared<Testing::FixedUserProvider>();
    const User me(Application::UserId(1), Functional::Maybe::Nothing, "Me");
    userProvider->user = Functional::Maybe::ToMaybe(me);
    // Outlives the presenter, as its constructor requires, and can therefore still record a call
    // that comes too late.
    Testing::RecordingCarRaceView view(host->MainThreadScheduler());
    auto presenter = std::make_unique<CarRacePresenter>(
        view, bus, userProvider, std::make_shared<Application::RxDelayedExecutor>());
    bus->Publish(Events::UserSelectedAnswerInternalEvent::Topic,
                 Events::UserSelectedAnswerInternalEvent{AnswerId(1)});
    Events::GameStatusEvent status;
    // A right answer queues more than a wrong one: the next-round sound at 6.5 s comes on top of
    // the speed increase at 7 s.
    status.CorrectAnswerId = AnswerId(1);
    status.RemainingPlayers = {{me, 0}};
    bus->Publish(Events::GameStatusEvent::Topic, status);
    // No frame has run since the status, so its delayed steps are all still waiting.
    presenter.reset();
    // Drops the calls made directly by the tap and the status; whatever is recorded from here on
    // came after the presenter's end.
    view.Clear();

    // 800 frames of 10 ms make 8 s, past the latest step at 7 s.
    host->RunFrames(800, std::chrono::milliseconds(10));
    // A living presenter would answer this with PrepareForQuestion, so silence shows that the
    // subscriptions ended with it as well.
    bus->Publish(Events::NewQuestionEvent::Topic, Events::NewQuestionEvent{});
    EXPECT_THAT(view.Lines(), ::testing::IsEmpty());
    EXPECT_THAT(host.UnhandledErrors(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::CarRace

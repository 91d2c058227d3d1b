/*
 * Drives the dashboard presenter with hand-written fakes and checks what it asks of them and in
 * what order. The screen, banner, gate, joiner and loader write to one journal, as do the two bus
 * topics the fixture listens to, so calls on different collaborators can be compared as a single
 * sequence; metrics are recorded apart. A test raises the screen's events, settles the join
 * through the joiner's subject and advances frames by hand.
 */
#include "app/screens/dashboard/DashboardScreenPresenter.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "host/loop/ScopedFrameLoop.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/Subject.h"
#include "testing/RecordingMetricsService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Dashboard {
namespace {

using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One journal for everything the dashboard's collaborators are asked, in order.
using Journal = std::vector<std::string>;

// Enable and Disable raise the events a real view raises when it is shown and hidden, so no scene
// is needed.
class FakeDashboardScreen final : public DashboardScreen {
  public:
    explicit FakeDashboardScreen(Journal& journal) : journal_(journal) {}
    Scene::Event<>& OnPlayClick() override { return play_; }
    Scene::Event<>& OnOverlayShown() override { return overlayShown_; }
    Scene::Event<>& OnOverlayHide() override { return overlayHide_; }
    void NavigateToGame() override { journal_.push_back("NavigateToGame"); }
    // The name goes into the journal to show which user the presenter passed on.
    void SetupPlayer(const Application::User& user) override {
        journal_.push_back("SetupPlayer " + user.DisplayName());
    }
    void Enable() { RaiseEnabled(); }
    void Disable() { RaiseDisabled(); }

  private:
    Journal& journal_;
    Scene::Event<> play_, overlayShown_, overlayHide_;
};

// Records the space with the call, so showing or hiding any other space fails the comparison.
class RecordingBanner final : public DashboardBanner {
  public:
    explicit RecordingBanner(Journal& journal) : journal_(journal) {}
    void Show(const std::string& space) override { journal_.push_back("Show " + space); }
    void Hide(const std::string& space) override { journal_.push_back("Hide " + space); }

  private:
    Journal& journal_;
};

// Calls back at once with the lives it was given (Nothing: lives off); counts give-backs.
class ScriptedGate final : public LivesGate {
  public:
    explicit ScriptedGate(Journal& journal) : journal_(journal) {}
    void Execute(OnSuccess onSuccess) override { onSuccess(lives); }
    void GiveBackLife() override { journal_.push_back("GiveBackLife"); }
    // Nothing until a test sets it, so lives are off by default. It must be set before the play
    // click, as Execute reads it then.
    Maybe<std::int32_t> lives;

  private:
    Journal& journal_;
};

// Each join waits for the test: Yield, End or Fail.
class ScriptedJoiner final : public RoomJoiner {
  public:
    explicit ScriptedJoiner(Journal& journal) : journal_(journal) {}
    Reactive::Observable<Reactive::Unit> Execute() override {
        journal_.push_back("JoinRoom");
        // Each join gets a fresh subject, because a subject that has ended yields nothing more and
        // one test plays twice.
        outcome = std::make_shared<Reactive::Subject<Reactive::Unit>>();
        return outcome->AsObservable();
    }
    // A successful join: the value first, then the end, so the presenter's completion handler runs
    // after a yield and must leave the life alone.
    void Yield() {
        outcome->OnNext(Reactive::Unit());
        outcome->OnCompleted();
    }
    // The subject of the latest join. It is null until the presenter has asked for one, so a test
    // clicks play before settling it.
    std::shared_ptr<Reactive::Subject<Reactive::Unit>> outcome;

  private:
    Journal& journal_;
};

// The two counts are independent: the presenter compares `session` to detect a race and only
// reports `total`.
class Counter final : public MatchesCount {
  public:
    std::int32_t GetPlayedMatchesCount() override { return total; }
    std::int32_t GetPlayedMatchesCountForSession() override { return session; }
    std::int32_t total = 0;
    std::int32_t session = 0;
};

// Shows where the spinner begins and ends among the other calls.
class JournalLoader final : public Application::SharedUI::LoaderView {
  public:
    explicit JournalLoader(Journal& journal) : journal_(journal) {}
    void Begin() override { journal_.push_back("Begin"); }
    void End() override { journal_.push_back("End"); }

  private:
    Journal& journal_;
};

// The same signed-in user on each call, since presenting requires one.
class Player final : public Application::UserProvider {
  public:
    Maybe<Application::User> GetUser() const override {
        return Functional::Maybe::ToMaybe(
            Application::User(Application::UserId(7), Nothing, "Racer12345"));
    }
};

class DashboardPresenterTest : public ::testing::Test {
  protected:
    DashboardPresenterTest() {
        // Subscribed before the test body runs, so the presenter's announcements land in the
        // journal between the calls around them.
        for (const char* topic :
             {Application::DashboardPopulatedEvent::Topic, Application::StartGameEvent::Topic}) {
            subscriptions_.push_back(bus->Get(topic).Subscribe(
                [this, topic](const Reactive::Unit&) { journal.push_back(topic); }));
        }
    }
    ~DashboardPresenterTest() override {
        // The handlers write to the journal through `this`, so they are removed before the members
        // go.
        for (const auto& subscription : subscriptions_) subscription->Dispose();
    }

    void Frame() { loop->RunFrames(1, std::chrono::milliseconds(16)); }

    // Members are built in this order and destroyed in reverse, so the frame loop is there before
    // anything subscribes to frames and goes last.
    Host::ScopedFrameLoop loop;
    // Declared before the fakes, which keep references to it.
    Journal journal;
    std::shared_ptr<Application::ApplicationEventBus> bus =
        std::make_shared<Application::VantaApplicationEventBus>();
    FakeDashboardScreen screen{journal};
    std::shared_ptr<ScriptedGate> gate = std::make_shared<ScriptedGate>(journal);
    std::shared_ptr<ScriptedJoiner> joiner = std::make_shared<ScriptedJoiner>(journal);
    std::shared_ptr<Counter> counter = std::make_shared<Counter>();
    std::shared_ptr<Testing::RecordingMetricsService> metrics =
        std::make_shared<Testing::RecordingMetricsService>();
    // Built from the members above. Being declared after the screen, it is destroyed first and can
    // still remove its listeners from it.
    std::shared_ptr<DashboardScreenPresenter> presenter =
        std::make_shared<DashboardScreenPresenter>(screen, bus, joiner, std::make_shared<Player>(),
                                                   std::make_shared<RecordingBanner>(journal),
                                                   std::make_shared<JournalLoader>(journal),
                                                   metrics, gate, counter);

  private:
    std::vector<Reactive::DisposablePtr> subscriptions_;
};

TEST_F(DashboardPresenterTest, PresentsInOrderAndAnnouncesItselfOnTheNextFrame) {
    screen.Enable();
    // No announcement yet: it waits for a frame.
    EXPECT_THAT(journal, ElementsAre("SetupPlayer Racer12345", "Show dashboard_banner"));
    EXPECT_THAT(metrics->Lines(), ElementsAre("nav_view_home"));
    Frame();
    // The second frame adds nothing, as the announcement is made once for each showing.
    Frame();
    EXPECT_THAT(journal, ElementsAre("SetupPlayer Racer12345", "Show dashboard_banner",
                                     "DashboardPopulatedEvent"));
}

TEST_F(DashboardPresenterTest, HiddenWithinTheFrameItNeverAnnouncesItselfAndHidesTheBanner) {
    screen.Enable();
    screen.Disable();
    // The frame on which the announcement would have come.
    Frame();
    EXPECT_THAT(journal, ElementsAre("SetupPlayer Racer12345", "Show dashboard_banner",
                                     "Hide dashboard_banner"));
}

TEST_F(DashboardPresenterTest, AnEquippedCarShowsWhileVisibleOnlyAndThePopupHidesTheBanner) {
    screen.Enable();
    // Drops the entries from presenting, so the single SetupPlayer below can come only from the
    // equipped car.
    journal.clear();
    bus->Publish("UserCarEquippedEvent", nullptr);
    screen.OnOverlayShown().Invoke();
    screen.OnOverlayHide().Invoke();
    screen.Disable();
    // The bus subscription ended with Disable, so this second event leaves no entry.
    bus->Publish("UserCarEquippedEvent", nullptr);
    EXPECT_THAT(journal, ElementsAre("SetupPlayer Racer12345", "Hide dashboard_banner",
                                     "Show dashboard_banner", "Hide dashboard_banner"));
}

TEST_F(DashboardPresenterTest, TheReturnFromARaceIsLoggedOnceAfterEachRace) {
    screen.Enable();
    screen.Disable();
    counter->total = 12;
    counter->session = 1;
    // The session count went from 0 to 1 while hidden, so this showing logs the return. The next
    // one finds 1 again and logs only the view.
    screen.Enable();
    screen.Disable();
    screen.Enable();
    EXPECT_THAT(metrics->Lines(), ElementsAre("nav_view_home", "nav_view_home",
                                              "nav_home_from_race total_matches_played=12 "
                                              "total_matches_played_in_session=1",
                                              "nav_view_home"));
}

TEST_F(DashboardPresenterTest, PlayWithLivesOffJoinsAtOnceThenStartsTheGame) {
    screen.Enable();
    journal.clear();
    screen.OnPlayClick().Invoke();
    // The gate calls back within the click, so the event is logged while the join is still open.
    // With lives off it carries no properties.
    EXPECT_THAT(metrics->Lines(), ElementsAre("nav_view_home", "gpy_click_play"));
    joiner->Yield();
    // End comes last because the spinner stops when the join completes, not when it yields.
    EXPECT_THAT(journal, ElementsAre("JoinRoom", "Begin", "StartGame", "NavigateToGame", "End"));
}

TEST_F(DashboardPresenterTest, PlayWithLivesCountsThemAndAFailedJoinGivesTheLifeBack) {
    // The gate took a life from a player who had 3, so the metric reads 3, not 2.
    gate->lives = Functional::Maybe::ToMaybe(3);
    screen.Enable();
    journal.clear();
    screen.OnPlayClick().Invoke();
    EXPECT_THAT(metrics->Lines(), ElementsAre("nav_view_home", "gpy_click_play lives=3"));
    joiner->outcome->OnError(std::make_exception_ptr(System::InvalidOperationException("down")));
    // The spinner has ended before the error reaches the presenter, so End precedes GiveBackLife.
    EXPECT_THAT(journal, ElementsAre("JoinRoom", "Begin", "End", "GiveBackLife"));
}

TEST_F(DashboardPresenterTest, AJoinThatEndsEmptyGivesBackOnlyALifeTheGateTook) {
    // Two rounds on one presenter: with 2 lives a life was taken and comes back; with Nothing none
    // was taken, so the journal stops at End.
    for (const Maybe<std::int32_t>& lives :
         {Functional::Maybe::ToMaybe(2), Maybe<std::int32_t>()}) {
        gate->lives = lives;
        screen.Enable();
        journal.clear();
        screen.OnPlayClick().Invoke();
        joiner->outcome->OnCompleted();
        if (lives.HasValue()) {
            EXPECT_THAT(journal, ElementsAre("JoinRoom", "Begin", "End", "GiveBackLife"));
        } else {
            EXPECT_THAT(journal, ElementsAre("JoinRoom", "Begin", "End"));
        }
        // Ends this showing, so the next Enable does not add a second set of subscriptions to a
        // running one.
        screen.Disable();
    }
}

TEST_F(DashboardPresenterTest, HidingTheDashboardCancelsARunningJoin) {
    screen.Enable();
    screen.OnPlayClick().Invoke();
    journal.clear();
    screen.Disable();
    // The join never settled, so the lost observer and the End below both come from the
    // cancellation. The banner is hidden first because Dispose does that before clearing the
    // subscriptions.
    EXPECT_FALSE(joiner->outcome->HasObservers());
    EXPECT_THAT(journal, ElementsAre("Hide dashboard_banner", "End"));
}

}  // namespace
}  // namespace Norvale::Features::Dashboard

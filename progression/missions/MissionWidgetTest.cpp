// The mission widget and the reward popup, made from their templates on the virtual clock over
// a scripted missions port: the states and the progress animation from the last seen pair, the
// waiting countdown and its refresh, disabling, the popup and its claim.

#include "app/di/DependencyManager.h"
#include "app/features/Feature.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/clock/CountDown.h"
#include "app/shared/clock/DefaultClock.h"
#include "progression/missions/Core/Actions/MissionActions.h"
#include "progression/missions/Infrastructure/VantaMissionRepository.h"
#include "progression/missions/Providers/MissionsRewardPopupProvider.h"
#include "progression/missions/VantaDelivery/MissionsTemplates.h"
#include "progression/missions/VantaDelivery/VantaMissionWidget.h"
#include "testing/LivesTestSupport.h"
#include "testing/MissionsGameTestSupport.h"
#include "testing/RankingTestSupport.h"
#include "testing/ScopedWallClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Norvale::Features::Missions {
namespace {

using Application::DependencyManager;
using ::testing::FloatNear;
using Testing::MissionStatus;
using Testing::Summary;
using VantaDelivery::VantaMissionWidget;

// Swallows the deposit a claim makes, so ClaimMissionReward can run to its end without an
// inventory. The tests therefore check the reward's texts, not a coin balance.
class NoCoins final : public Inventory::Core::Actions::DepositCoins {
  public:
    void Execute(std::int64_t, const Functional::Maybe::Maybe<std::string>&) override {}
};

// Puts the real widget, mission actions and repository over a scripted missions service and a
// storage held in memory. The constructor makes every registration before a test can call Show;
// the host, the feature set and the navigator are inherited.
class MissionWidgetTest : public Ranking::Testing::RankingScene {
  protected:
    MissionWidgetTest() {
        DependencyManager::RegisterInstance<Application::ApplicationEventBus>(bus);
        DependencyManager::RegisterInstance<Core::Services::MissionsService>(missions);
        DependencyManager::RegisterInstance<Core::Repositories::MissionRepository>(repository);
        DependencyManager::RegisterInstance<Inventory::Core::Actions::DepositCoins>(
            std::make_shared<NoCoins>());
        DependencyManager::RegisterInstance<Application::SharedUI::LoaderView>(loader);
        DependencyManager::Register<Application::Clock, Application::DefaultClock>();
        DependencyManager::Register<Application::CountDown>();
        DependencyManager::Register<Core::Actions::GetMissionStatus>();
        DependencyManager::Register<Core::Actions::ClaimMissionReward>();
        // On by default for each test; the test of the disabled feature clears the set before it
        // calls Show.
        features->enabled.insert(FeatureChecker::Domain::Feature::Missions);
        VantaDelivery::RegisterMissionsTemplates(host.World());
        host.World().RegisterTemplate("Missions", [](Scene::World& world) {
            auto root = world.CreateUIObject("Missions");
            VantaDelivery::AddMissionWidget(world, *root);
            return root;
        });
    }

    // The widget as the dashboard shows it, the last seen pair stored first.
    std::shared_ptr<VantaMissionWidget> Show(std::int32_t lastSeen, std::int32_t lastSeenTotal) {
        // The pair has to be stored before Instantiate: when the service answers at once, the
        // widget has already replaced it with the new progress by the time Instantiate returns.
        repository->SetLastSeenMissionProgress(lastSeen);
        repository->SetLastSeenMissionTotalProgress(lastSeenTotal);
        // The true makes the search include inactive objects. With the feature off the widget has
        // hidden itself by now and still has to be found.
        widget =
            host.World().Instantiate("Missions")->GetComponentInChildren<VantaMissionWidget>(true);
        return widget;
    }
    // Looks only at the widget's direct children. A name that is not there records a test failure
    // and gives null.
    template <class T>
    std::shared_ptr<T> Part(const std::string& name) {
        for (Scene::Transform* child : widget->Transform().Children()) {
            if (child->GameObject().Name() == name) return child->GameObject().GetComponent<T>();
        }
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    // The trigger set last, "" for none.
    std::string State() {
        const auto animator = widget->GameObject()->GetComponent<Animation::Animator>();
        std::string state;
        // The names of all set triggers are joined, so two at once would read "waitingactive". A
        // check for "active" thus also proves that the other two are not set.
        for (const char* trigger : {"waiting", "active", "claim"}) {
            if (animator->IsTriggerSet(trigger)) state += trigger;
        }
        return state;
    }
    std::string Progress() { return Part<UI::RichText>("ProgressText")->Text(); }
    float Fill() { return Part<UI::Image>("ProgressBar")->FillAmount(); }
    std::string TimeLeft() { return Part<UI::RichText>("TimeLeft")->Text(); }
    bool Claimable() { return Part<UI::Button>("Claim")->Interactable(); }
    // Runs whole frames of 0.05 s until their sum reaches the time, so it can end slightly late.
    // Tests leave a margin for this, such as 1.1 s for an ease of one second.
    void Run(float seconds) {
        for (float done = 0; done < seconds; done += 0.05f) host.RunFrames(1, 0.05f);
    }
    System::DateTime Now() { return DependencyManager::Resolve<Application::Clock>()->Now(); }

    Norvale::Testing::ScopedWallClock clock{Norvale::Testing::UtcDate(2026, 6, 1, 10, 0, 0)};
    // Member initialisers run before the constructor's body, which is why the body can already
    // register the bus, the service, the repository and the loader.
    std::shared_ptr<Application::VantaApplicationEventBus> bus =
        std::make_shared<Application::VantaApplicationEventBus>();
    std::shared_ptr<Testing::ScriptedMissionsService> missions =
        std::make_shared<Testing::ScriptedMissionsService>();
    std::shared_ptr<Infrastructure::VantaMissionRepository> repository =
        std::make_shared<Infrastructure::VantaMissionRepository>(
            std::make_shared<Lives::Testing::MemoryUserStorage>());
    std::shared_ptr<Lives::Testing::RecordingLoaderView> loader =
        std::make_shared<Lives::Testing::RecordingLoaderView>();
    std::shared_ptr<VantaMissionWidget> widget;
};

TEST_F(MissionWidgetTest, WithMissionsOffTheWidgetHidesAndAsksNothing) {
    features->enabled.clear();
    Show(2, 5);
    EXPECT_FALSE(widget->GameObject()->ActiveSelf());
    EXPECT_EQ(missions->Requests(), 0);
}

TEST_F(MissionWidgetTest, AnActiveMissionEasesTheBarFromTheLastSeenProgressInOneSecond) {
    missions->AnswerAtOnce(Summary(MissionStatus::Active, 3, 5));
    Show(2, 5);
    EXPECT_EQ(State(), "active");
    // The answer is already in, yet text and bar still show the last seen pair: 2 of 5, a fill of
    // 0.4.
    EXPECT_EQ(Progress(), "2/5");
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
    EXPECT_FALSE(Claimable());
    // The new pair is stored when the summary arrives, not when the bar gets there, so an
    // animation cut short is not played again.
    EXPECT_EQ(repository->GetLastSeenMissionProgress(), 3);
    EXPECT_EQ(repository->GetLastSeenMissionTotalProgress(), 5);
    const auto tooltip =
        Part<Ranking::VantaDelivery::Widgets::RankingRewardTooltipController>("Reward");
    // One booster and 300 coins, the fixed amounts of MissionSummary.
    EXPECT_EQ(tooltip->Reward(), Functional::Maybe::ToMaybe(Ranking::Core::Domain::Reward{1, 300}));
    EXPECT_EQ(tooltip->Direction(), Application::SharedUI::TooltipDirection::Up);

    // Ten frames of 0.05 s make 0.5 s, and the middle between 0.4 and 0.6 is 0.5. The text does
    // not move with the bar: it keeps the old count until the ease is over.
    host.RunFrames(10, 0.05f);  // half way, where the cubic ease is half way too
    EXPECT_THAT(Fill(), FloatNear(0.5f, 0.01f));
    EXPECT_EQ(Progress(), "2/5");
    // Eleven more frames make 1.05 s, one frame beyond the ease, so rounding cannot leave it short
    // of 3 / 5 = 0.6.
    host.RunFrames(11, 0.05f);
    EXPECT_FLOAT_EQ(Fill(), 0.6f);
    EXPECT_EQ(Progress(), "3/5");
    EXPECT_EQ(State(), "active");
}

TEST_F(MissionWidgetTest, ACompletedMissionShowsTheClaimAfterTheBarReachesTheEnd) {
    missions->AnswerAtOnce(Summary(MissionStatus::Completed, 5, 5));
    Show(4, 5);
    // The bar still has to go from 4/5 to 5/5, so the widget stays active and the button locked,
    // although the mission is already complete.
    EXPECT_EQ(State(), "active");
    EXPECT_FALSE(Claimable());
    Run(1.1f);
    EXPECT_EQ(State(), "claim");
    EXPECT_TRUE(Claimable());
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_EQ(Progress(), "5/5");

    // Seen complete before: the claim at once.
    widget->GameObject()->SetActive(false);
    // Enabling asks again and gets the same 5/5, which now equals the stored pair, so there is
    // nothing left to animate.
    widget->GameObject()->SetActive(true);
    EXPECT_EQ(State(), "claim");
    EXPECT_TRUE(Claimable());
}

TEST_F(MissionWidgetTest, NothingSeenYetReadsZeroOfZero) {
    // Holds the answer back until Reply, so the first checks see the widget before it has any
    // summary.
    missions->AnswerOnReply();
    Show(0, 0);
    EXPECT_EQ(Progress(), "0/0");
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    // A total of 0 must give an empty bar, not the result of a division by zero.
    missions->Reply(Summary(MissionStatus::Active, 0, 0));
    Run(1.1f);
    EXPECT_EQ(Progress(), "0/0");
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
}

TEST_F(MissionWidgetTest, AWaitingMissionCountsDownThenAsksAgainTwoSecondsAfterItsStart) {
    missions->AnswerOnReply();
    Show(0, 3);
    // The start lies 65 s ahead, which reads as one minute and 5 seconds; a second later 64 s are
    // left.
    missions->Reply(
        Summary(MissionStatus::Waiting, 0, 3, Now() + System::TimeSpan::FromSeconds(65)));
    EXPECT_EQ(State(), "waiting");
    EXPECT_EQ(TimeLeft(), "1M 5S");
    EXPECT_FALSE(Claimable());
    Run(1.0f);
    EXPECT_EQ(TimeLeft(), "1M 4S");

    // About 65.5 s have now run: past the start at 65 s but short of the refresh at 67 s, so there
    // is still only the first request. The next two seconds cross that point.
    Run(64.5f);  // the start has passed
    EXPECT_EQ(missions->Requests(), 1);
    Run(2.0f);
    EXPECT_EQ(missions->Requests(), 2);
    missions->Reply(Summary(MissionStatus::Active, 0, 3));
    EXPECT_EQ(State(), "active");
}

TEST_F(MissionWidgetTest, AWaitingMissionWhoseStartHasPassedIsAskedForEveryTwoSeconds) {
    missions->AnswerAtOnce(
        Summary(MissionStatus::Waiting, 0, 3, Now() - System::TimeSpan::FromSeconds(5)));
    Show(0, 3);
    // The start is 5 s in the past, and the time left stops at zero instead of going negative.
    EXPECT_EQ(TimeLeft(), "0M 0S");
    // The refresh keeps its two-second delay even when the start is long past, so a platform that
    // goes on answering "waiting" is not asked on every frame. The requests that follow are seen
    // at about 2.1 s and 4.1 s.
    Run(0.1f);
    EXPECT_EQ(missions->Requests(), 1);
    Run(2.0f);
    EXPECT_EQ(missions->Requests(), 2);
    Run(2.0f);
    EXPECT_EQ(missions->Requests(), 3);
}

TEST_F(MissionWidgetTest, DisablingStopsTheCountdownAndTheAnimationAndEnablingStartsAgain) {
    missions->AnswerAtOnce(
        Summary(MissionStatus::Waiting, 0, 3, Now() + System::TimeSpan::FromSeconds(3)));
    Show(0, 3);
    widget->GameObject()->SetActive(false);
    // Ten seconds cover both the start at 3 s and the refresh at 5 s, so an unchanged text and
    // request count show that the countdown stopped.
    Run(10.0f);
    EXPECT_EQ(TimeLeft(), "0M 3S");
    EXPECT_EQ(missions->Requests(), 1);

    missions->AnswerAtOnce(Summary(MissionStatus::Active, 2, 3));
    widget->GameObject()->SetActive(true);
    EXPECT_EQ(missions->Requests(), 2);
    // The bar is now on its way from 0/3 to 2/3. Its exact place does not matter, only that it
    // stays there while the widget is disabled.
    Run(0.5f);
    const float halfWay = Fill();
    widget->GameObject()->SetActive(false);
    Run(1.0f);
    EXPECT_FLOAT_EQ(Fill(), halfWay);
    EXPECT_EQ(Progress(), "0/3");

    // The next enabling starts from the pair the last summary stored.
    widget->GameObject()->SetActive(true);
    // The Active summary stored 2/3 on arrival although its animation was cut off, so the widget
    // shows that pair without any frame being run.
    EXPECT_EQ(Progress(), "2/3");
}

TEST_F(MissionWidgetTest, AClaimedMissionRefreshesTheEnabledWidget) {
    missions->AnswerAtOnce(Summary(MissionStatus::Active, 1, 3));
    Show(1, 3);
    // The request count is checked with no frame in between: the widget reacts within Publish
    // itself.
    bus->Publish(Application::MissionClaimedEvent{});
    EXPECT_EQ(missions->Requests(), 2);
    widget->GameObject()->SetActive(false);
    // A disabled widget must not react to the event, so the count stays at 2.
    bus->Publish(Application::MissionClaimedEvent{});
    EXPECT_EQ(missions->Requests(), 2);
}

// Builds on the widget's fixture because the popup is opened through the widget's own claim
// button.
class MissionsRewardPopupTest : public MissionWidgetTest {
  protected:
    // The widget in its claim state, its claim pressed.
    std::shared_ptr<VantaDelivery::VantaMissionsRewardPopup> Open() {
        missions->AnswerAtOnce(Summary(MissionStatus::Completed, 3, 3));
        // The last seen pair equals the answer, so the button can be pressed without running the
        // bar's animation first.
        Show(3, 3);
        // Switched before the click, so that the widget's request is answered at once while the
        // popup's own stays open and its loading state can be checked.
        missions->AnswerOnReply();
        Part<UI::Button>("Claim")->Click();
        popup = Providers::MissionsRewardPopupProvider::View();
        return popup;
    }
    // The same search as Part, over the popup's direct children.
    template <class T>
    std::shared_ptr<T> PopupPart(const std::string& name) {
        for (Scene::Transform* child : popup->Transform().Children()) {
            if (child->GameObject().Name() == name) return child->GameObject().GetComponent<T>();
        }
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }

    std::shared_ptr<VantaDelivery::VantaMissionsRewardPopup> popup;
};

TEST_F(MissionsRewardPopupTest, ThePopupLoadsTheMissionUnderTheSpinnerAndClaimsItThenCloses) {
    Open();
    EXPECT_EQ(navigator->CurrentView(), popup);
    EXPECT_EQ(Providers::MissionsRewardPopupProvider::View(), popup);
    // The spinner has begun and not ended, because the popup's request has no answer yet.
    EXPECT_THAT(loader->Calls, ::testing::ElementsAre("Begin"));
    const auto claim = PopupPart<UI::Button>("Claim");
    EXPECT_FALSE(claim->Interactable());
    claim->SetInteractable(true);  // a press the button would not take: ignored all the same
    claim->Click();
    EXPECT_TRUE(missions->Claims().empty());

    // Answers the popup's request. Only now are the amounts shown and the claim allowed.
    missions->Reply(Summary(MissionStatus::Completed, 3, 3));
    EXPECT_EQ(PopupPart<UI::RichText>("Coins")->Text(), "x300");
    EXPECT_EQ(PopupPart<UI::RichText>("Boosters")->Text(), "x1");
    EXPECT_TRUE(claim->Interactable());
    claim->Click();
    EXPECT_THAT(missions->Claims(), ::testing::ElementsAre("mission-7"));
    // The second "Begin" belongs to the claim. The popup stays open beneath it until the platform
    // has taken the claim.
    EXPECT_THAT(loader->Calls, ::testing::ElementsAre("Begin", "End", "Begin"));
    EXPECT_EQ(navigator->CurrentView(), popup);

    // Lets the pending claim succeed, which ends the spinner and closes the popup. Of the three
    // requests counted at the end, the widget made the first, the popup the second and the
    // widget's refresh the third.
    missions->TakeClaims();
    EXPECT_THAT(loader->Calls, ::testing::ElementsAre("Begin", "End", "Begin", "End"));
    EXPECT_NE(navigator->CurrentView(), popup);
    // The claim announced itself, so the widget asks again.
    EXPECT_EQ(missions->Requests(), 3);
}

TEST_F(MissionsRewardPopupTest, AReopenedPopupWaitsForItsOwnLoadBeforeClaiming) {
    Open();
    missions->Reply(Summary(MissionStatus::Completed, 3, 3));
    navigator->DismissView();
    // The same popup object is shown again, so the mission and the enabled button of its first
    // opening must not carry over. A new reply is needed before the claim can be pressed.
    navigator->PushOverlayView(popup);
    EXPECT_FALSE(PopupPart<UI::Button>("Claim")->Interactable());
    missions->Reply(Summary(MissionStatus::Completed, 3, 3));
    EXPECT_TRUE(PopupPart<UI::Button>("Claim")->Interactable());
}

}  // namespace
}  // namespace Norvale::Features::Missions

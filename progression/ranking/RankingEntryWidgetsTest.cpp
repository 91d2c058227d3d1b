/*
 * Tests the small ranking components that sit outside the list: the countdown, the tab badge, the
 * reward tooltip, the ranking button and the season state checker. The pure rules, `Format` and
 * `BadgeDue`, are checked from tables of values. The rest run in a scene, where a component is
 * built on an inactive object, wired, then enabled, because enabling is what makes it read the
 * cache, the storage or the gateway. Results are read from labels, active flags, the navigator,
 * captured log lines and the number of gateway requests. Cached rankings and scripted replies must
 * be in place before the enabling that is meant to see them.
 */
#include "app/shared/clock/DateUtils.h"
#include "progression/ranking/Presentation/RankingSeasonCountDownWidgetPresenter.h"
#include "progression/ranking/Providers/RankingRewardTooltipProvider.h"
#include "progression/ranking/Providers/SeasonalRankingPopupProvider.h"
#include "progression/ranking/VantaDelivery/Widgets/RankingRewardTooltipController.h"
#include "progression/ranking/VantaDelivery/Widgets/VantaRankingButtonWidget.h"
#include "progression/ranking/VantaDelivery/Widgets/VantaRankingSeasonCountDownWidget.h"
#include "progression/ranking/VantaDelivery/Widgets/VantaRankingTabBarBadgeHandler.h"
#include "progression/ranking/VantaDelivery/Widgets/VantaSeasonStateChecker.h"
#include "testing/LivesTestSupport.h"
#include "testing/LoggedErrors.h"
#include "testing/RankingTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Norvale::Features::Ranking {
namespace {

using Application::DependencyManager;
using Presentation::RankingSeasonCountDownWidgetPresenter;
using System::TimeSpan;
using Testing::RankingOf;
using Testing::SeasonEndingAt;
using namespace VantaDelivery::Widgets;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The units are cut, not rounded: 2 d 5 h 30 min reads "2d 5h", and one second short of a day is
// 23 h 59 min 59 s, which reads "23h 59m". Below a minute the text is "0h 0m", so that text does
// not mean the season is over.
TEST(RankingSeasonCountDownTest, DaysAndHoursFromADayOnElseHoursAndMinutes) {
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::FromDays(2) + TimeSpan::FromHours(5) + TimeSpan::FromMinutes(30), "2d 5h"},
        {TimeSpan::FromDays(1), "1d 0h"},
        {TimeSpan::FromDays(1) - TimeSpan::FromSeconds(1), "23h 59m"},
        {TimeSpan::FromHours(5) + TimeSpan::FromMinutes(7) + TimeSpan::FromSeconds(40), "5h 7m"},
        {TimeSpan::FromSeconds(59), "0h 0m"},
        {TimeSpan::FromDays(12) + TimeSpan::FromHours(23), "12d 23h"},
    };
    for (const auto& [remaining, text] : cases) {
        EXPECT_EQ(RankingSeasonCountDownWidgetPresenter::Format(remaining), text) << text;
    }
}

// Exactly 12 h is not due while 12 h and 1 ms is, so the comparison works on the full span and not
// on whole hours. A visit stamped 20 h in the future gives a negative span and is not due either:
// comparing the size of the span alone would get that case wrong.
TEST(RankingTabBadgeTest, TheBadgeIsDueStrictlyAfterTheDelay) {
    const auto seen = Lives::Testing::StartOfTests();
    const std::pair<TimeSpan, bool> cases[] = {
        {TimeSpan::FromHours(12), false},
        {TimeSpan::FromHours(12) + TimeSpan::FromMinutes(1), true},
        {TimeSpan::FromHours(12) + TimeSpan::FromMilliseconds(1), true},
        {TimeSpan::FromHours(3), false},
        {TimeSpan::FromHours(-20), false},
    };
    for (const auto& [since, due] : cases) {
        EXPECT_EQ(VantaRankingTabBarBadgeHandler::BadgeDue(seen, seen + since, 12), due)
            << since.TotalSeconds();
    }
    // The delay is an argument: the 3 h that were too short for 12 are enough for a delay of 2.
    EXPECT_TRUE(VantaRankingTabBarBadgeHandler::BadgeDue(seen, seen + TimeSpan::FromHours(3), 2));
}

// Builds components under the views canvas in the order they need: wire first, enable after.
class RankingEntryWidgetsTest : public Testing::RankingScene {
  protected:
    // A component made on an inactive object, set up by `setup`, then woken and enabled.
    template <class T, class Setup>
    std::shared_ptr<T> Make(const std::string& name, Setup setup) {
        // The object is made inactive before the component is added, so `setup` can still assign
        // labels and buttons. Were it active, the component would be enabled first and would run
        // with its references unset. Activating it at the end is the first enabling a test
        // observes.
        auto object = host.World().CreateUIObject(name);
        object->Transform().SetParent(&canvas->Transform());
        object->SetActive(false);
        auto component = object->AddComponent<T>();
        setup(*object, *component);
        object->SetActive(true);
        return component;
    }
    template <class T>
    std::shared_ptr<T> Make(const std::string& name) {
        return Make<T>(name, [](Scene::GameObject&, T&) {});
    }

    // Turns the object off and on again, which gives the component a fresh enabling without making
    // a new one.
    static void Reenable(Scene::Component& component) {
        component.GameObject()->SetActive(false);
        component.GameObject()->SetActive(true);
    }
    // Collects the countdown's end messages and skips unrelated log lines, so a test can tell one
    // end from several.
    std::vector<std::string> Finished() const {
        std::vector<std::string> finished;
        for (const auto& line : lines.Lines()) {
            if (line == RankingSeasonCountDownWidgetPresenter::FinishedMessage) {
                finished.push_back(line);
            }
        }
        return finished;
    }

    // Captured log output: the season's end and the absence of a popup template can be seen only
    // here.
    Norvale::Testing::LoggedLines lines;
};

// The countdown reads the cached ranking once per enabling and compares its end with the server
// clock, so a newly cached ranking has no effect until the widget is enabled again.
TEST_F(RankingEntryWidgetsTest, TheCountdownFollowsTheServerClockUntilTheSeasonEnds) {
    constexpr std::int64_t now = 1'800'000'000'000;
    serverClock->SetServerMillis(now);
    std::shared_ptr<UI::Label> label;
    const auto countdown = Make<VantaRankingSeasonCountDownWidget>(
        "Countdown", [&](Scene::GameObject& object, VantaRankingSeasonCountDownWidget& widget) {
            label = object.AddComponent<UI::Label>();
            // A text the widget would not produce itself, so the checks can tell an untouched
            // label from a written one.
            label->SetText("before");
            widget.SetMessage(label);
        });
    // No ranking cached: nothing shown, nothing ends.
    host.RunFrames(3, 0.01f);
    EXPECT_EQ(label->Text(), "before");
    EXPECT_THAT(Finished(), IsEmpty());

    // The end lies 53 h 30 min ahead, that is 2 d 5 h 30 min, shown as "2d 5h".
    Cache(RankingOf(1, 0, SeasonEndingAt(now + (2 * 24 + 5) * 3'600'000LL + 30 * 60'000LL)));
    Reenable(*countdown);
    EXPECT_EQ(label->Text(), "2d 5h");

    // Counted from the clock's present reading and not from `now`, since the frames run so far may
    // have moved it.
    Cache(RankingOf(1, 0, SeasonEndingAt(serverClock->NowInServerTimeMillis() + 59'000)));
    host.RunFrames(1, 0.01f);
    EXPECT_EQ(label->Text(), "2d 5h");  // the ranking read when it was enabled
    Reenable(*countdown);
    EXPECT_EQ(label->Text(), "0h 0m");
    // 6000 frames of 10 ms make 60 s, just past the 59 s left. The end is logged once, although
    // frames go on running after it.
    host.RunFrames(6000, 0.01f);
    EXPECT_EQ(label->Text(), "0h 0m");
    EXPECT_THAT(Finished(), ElementsAre("Timer finished"));

    // A season already over: nothing shown, the end logged at once.
    label->SetText("kept");
    // The cached end is now about a second in the past. The second end message comes from this
    // enabling, not from the countdown that finished before.
    Reenable(*countdown);
    host.RunFrames(3, 0.01f);
    EXPECT_EQ(label->Text(), "kept");
    EXPECT_EQ(Finished().size(), 2u);
}

// The badge is decided from the stored time of the last visit when a tab is built. A missing or
// unreadable time counts as due, and a click both hides the badge and stores the present time.
TEST_F(RankingEntryWidgetsTest, TheTabBadgeShowsAfterTwelveHoursAndHidesOnAVisit) {
    auto storage = std::make_shared<Lives::Testing::MemoryUserStorage>();
    auto clock = std::make_shared<Lives::Testing::ManualClock>(Lives::Testing::StartOfTests());
    DependencyManager::RegisterInstance<Application::UserLocalStorage>(storage);
    DependencyManager::RegisterInstance<Application::Clock>(clock);
    // Builds a new tab, storing a last visit first when one is given. Nothing leaves the storage
    // as it is rather than clearing it, so what such a call sees depends on the calls before it.
    const auto badgeOf = [&](const Functional::Maybe::Maybe<std::string>& stored) {
        if (stored.HasValue()) storage->SetString("LastTimeRankingTabSeen", stored.Value());
        std::shared_ptr<::ViewNavigator::Domain::TabBarButton> tab;
        Make<VantaRankingTabBarBadgeHandler>(
            "RankingTab", [&](Scene::GameObject& object, VantaRankingTabBarBadgeHandler&) {
                tab = object.AddComponent<::ViewNavigator::Domain::TabBarButton>();
                tab->Badge = host.World().CreateUIObject("Badge");
                // The badge starts hidden, so a visible one can only be the handler's doing.
                tab->Badge->SetActive(false);
                tab->DockNavButton = object.AddComponent<UI::Button>();
            });
        return tab;
    };
    // Writes a past moment in the stored form, measured from the manual clock the handler also
    // gets.
    const auto ago = [&](TimeSpan span) {
        return Functional::Maybe::ToMaybe(
            Application::DateUtils::SerializeTime(clock->Now() - span));
    };

    // Has to come first: nothing has been stored yet, which is the case of a player who never
    // opened the tab.
    EXPECT_TRUE(badgeOf(Functional::Maybe::Nothing)->Badge->ActiveSelf());
    EXPECT_FALSE(badgeOf(ago(TimeSpan::FromHours(12)))->Badge->ActiveSelf());
    EXPECT_TRUE(
        badgeOf(ago(TimeSpan::FromHours(12) + TimeSpan::FromMinutes(1)))->Badge->ActiveSelf());
    EXPECT_TRUE(
        badgeOf(Functional::Maybe::ToMaybe(std::string("not a date")))->Badge->ActiveSelf());

    // A visit hides it and stores the time; it is not checked again while the tab lives.
    const auto tab = badgeOf(ago(TimeSpan::FromDays(3)));
    EXPECT_TRUE(tab->Badge->ActiveSelf());
    tab->DockNavButton->Click();
    EXPECT_FALSE(tab->Badge->ActiveSelf());
    EXPECT_EQ(storage->GetString("LastTimeRankingTabSeen", ""),
              Application::DateUtils::SerializeTime(clock->Now()));
    // 13 h after the visit the badge would be due, yet enabling the same tab again leaves it
    // hidden. A new tab reading the same stored time shows it.
    clock->Advance(TimeSpan::FromHours(13));
    Reenable(*tab);
    EXPECT_FALSE(tab->Badge->ActiveSelf());
    EXPECT_TRUE(badgeOf(Functional::Maybe::Nothing)->Badge->ActiveSelf());
}

// One tooltip serves each trigger, and a click writes the trigger's own reward into it. The labels
// come in the order boosters, then coins.
TEST_F(RankingEntryWidgetsTest, TheRewardTooltipShowsBoostersAndCoinsAndIsMadeOnce) {
    const auto tooltip = Providers::RankingRewardTooltipProvider::View();
    ASSERT_NE(tooltip, nullptr);
    // Asks for inactive children too, since the tooltip need not be visible before the first
    // click.
    const auto labels = tooltip->GameObject()->GetComponentsInChildren<UI::Label>(true);
    ASSERT_EQ(labels.size(), 2u);
    const auto texts = [&] {
        return std::vector<std::string>{labels[0]->Text(), labels[1]->Text()};
    };

    std::shared_ptr<RankingRewardTooltipController> controller;
    std::shared_ptr<UI::Button> trigger;
    controller = Make<RankingRewardTooltipController>(
        "Reward", [&](Scene::GameObject& object, RankingRewardTooltipController& made) {
            trigger = object.AddComponent<UI::Button>();
            made.SetTriggerButton(trigger);
        });
    // No reward has been set yet: the click still opens the tooltip, with zeros.
    trigger->Click();
    EXPECT_THAT(texts(), ElementsAre("x0", "x0"));
    EXPECT_TRUE(tooltip->GameObject()->ActiveSelf());

    // The new reward reaches the labels with the next click: {3, 150} gives "x3" and "x150".
    controller->SetupReward({3, 150}, Application::SharedUI::TooltipDirection::Up);
    trigger->Click();
    EXPECT_THAT(texts(), ElementsAre("x3", "x150"));
    EXPECT_EQ(Providers::RankingRewardTooltipProvider::View(), tooltip);
}

// The button's fetch belongs to its enabling: disabling drops the pending reply, so the cache
// stays empty, and enabling again sends a new request.
TEST_F(RankingEntryWidgetsTest, TheButtonRefreshesWhileEnabledAndOpensTheCachedPopup) {
    gateway->AnswerOnReply();
    std::shared_ptr<UI::Button> button;
    const auto widget = Make<VantaRankingButtonWidget>(
        "RankingButton", [&](Scene::GameObject& object, VantaRankingButtonWidget& made) {
            button = object.AddComponent<UI::Button>();
            made.SetRankingButton(button);
        });
    EXPECT_EQ(gateway->Requests(), 1);
    widget->GameObject()->SetActive(false);
    gateway->Reply(RankingOf(3));
    EXPECT_TRUE(Cached().IsNothing());  // dropped with the disabling

    widget->GameObject()->SetActive(true);
    gateway->Reply(RankingOf(3));
    EXPECT_TRUE(Cached().HasValue());

    // The click is compared with the provider's popup, which proves that the button pushed the
    // cached view and not one of its own.
    button->Click();
    const auto popup = Providers::SeasonalRankingPopupProvider::View();
    EXPECT_EQ(navigator->CurrentView(), popup);
    EXPECT_TRUE(popup->GameObject()->ActiveInHierarchy());
}

class RankingStateCheckerTest : public RankingEntryWidgetsTest {
  protected:
    // Registers the template by name. Its view writes to `journal`, where each appearance leaves
    // an "EndSeason.Appear" line; without this call there is nothing to push.
    void WithEndSeasonPopup() {
        host.World().RegisterTemplate("EndSeasonPopup", [this](Scene::World& world) {
            auto root = world.CreateUIObject("EndSeasonPopup");
            root->AddComponent<Norvale::Testing::TracedView>(journal, "EndSeason");
            return root;
        });
    }
    // Counts the times the popup appeared, not whether it is open now, so it does not fall when
    // the popup is dismissed.
    int Appearances() const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), "EndSeason.Appear"));
    }
};

TEST_F(RankingStateCheckerTest, ASeasonWaitingToBeCollectedOpensTheEndOfSeasonPopupOnEachEnabling) {
    WithEndSeasonPopup();
    // The gateway answers during the request, so the popup is already up when `Make` returns.
    gateway->AnswerAtOnce(
        RankingOf(2, 1, SeasonEndingAt(0, Core::Domain::SeasonStatus::PendingCollect)));
    const auto checker = Make<VantaSeasonStateChecker>("StateChecker");
    EXPECT_EQ(Appearances(), 1);
    // Dismissed before the checker is enabled again, so that the second appearance is a new push.
    navigator->DismissView();
    Reenable(*checker);
    EXPECT_EQ(Appearances(), 2);
    navigator->DismissView();
    EXPECT_EQ(gateway->Requests(), 2);

    // Other states never open it; a failed fetch neither.
    for (const auto status :
         {Core::Domain::SeasonStatus::InProgress, Core::Domain::SeasonStatus::PendingJoin}) {
        // The end time is the same 0 as before and only the status differs, so it is the status
        // that decides.
        gateway->AnswerAtOnce(RankingOf(2, 1, SeasonEndingAt(0, status)));
        Reenable(*checker);
    }
    // From here replies wait for `Reply` or `Fail`, which lets the test act between the request
    // and its answer.
    gateway->AnswerOnReply();
    Reenable(*checker);
    gateway->Fail();
    EXPECT_EQ(Appearances(), 2);

    // The reply is not tied to the checker: one after it was disabled still opens the popup.
    Reenable(*checker);
    checker->GameObject()->SetActive(false);
    gateway->Reply(RankingOf(2, 1, SeasonEndingAt(0, Core::Domain::SeasonStatus::PendingCollect)));
    EXPECT_EQ(Appearances(), 3);
}

// With no template registered the checker logs the lack and leaves the navigator's views alone,
// even though the season waits to be collected.
TEST_F(RankingStateCheckerTest, WithoutAnEndOfSeasonPopupInTheSceneNothingIsPushed) {
    gateway->AnswerAtOnce(
        RankingOf(2, 1, SeasonEndingAt(0, Core::Domain::SeasonStatus::PendingCollect)));
    // Taken before the checker exists, because its fetch is answered while it is being made.
    const auto before = navigator->Views().size();
    Make<VantaSeasonStateChecker>("StateChecker");
    EXPECT_EQ(navigator->Views().size(), before);
    const auto logged = lines.Lines();
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const std::string& line) {
        return line.find("no end-of-season popup") != std::string::npos;
    }));
}

}  // namespace
}  // namespace Norvale::Features::Ranking

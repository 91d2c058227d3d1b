// The daily bonus popup and its reward reveal, made from the shipped templates on the virtual
// clock over the real rules: the cells of a run, the claim and its reveal, the seventh day's car,
// and a claim that pays nothing.

#include "app/di/DependencyManager.h"
#include "app/shared/clock/DateUtils.h"
#include "app/shared/clock/ServerClockService.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "economy/customization/Core/Actions/EquipCar.h"
#include "economy/dailybonus/DailyBonusModule.h"
#include "economy/dailybonus/VantaDelivery/DailyBonusTemplates.h"
#include "economy/dailybonus/VantaDelivery/VantaDailyBonusPopup.h"
#include "game/boosters/Core/Actions/DepositBoosters.h"
#include "host/resources/FileResourceStore.h"
#include "host/scene/SceneHost.h"
#include "platform_if/resources/Resources.h"
#include "testing/DailyBonusTestSupport.h"
#include "testing/FeatureStorageFixture.h"
#include "testing/GarageTestSupport.h"
#include "testing/LivesTestSupport.h"
#include "testing/NavigatorTestSupport.h"
#include "testing/RecordingMetricsService.h"
#include "toolkit/translation/DefaultTranslator.h"
#include "toolkit/ui/CanvasBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::DailyBonus {
namespace {

using Application::DependencyManager;
using Customization::Core::Domain::CarId;
using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;
using ::testing::ElementsAre;
using VantaDelivery::VantaDailyBonusPopup;

// Lets a coin claim succeed without an inventory: Execute() returns normally, so the reward's
// stream yields and the popup goes on to its reveal.
class NoCoins final : public Inventory::Core::Actions::DepositCoins {
  public:
    void Execute(std::int64_t, const Functional::Maybe::Maybe<std::string>&) override {}
};

// Stands in for both car actions at once. The single Execute() overrides the one of each base, so
// an unlock and an equip land in the same list and their order can be checked, though not which of
// the two made an entry.
class Cars final : public Customization::Core::Actions::UnlockCar,
                   public Customization::Core::Actions::EquipCar {
  public:
    void Execute(CarId carId) override {
        calls.push_back(Customization::Core::Domain::ToString(carId));
    }
    std::vector<std::string> calls;
};

class DailyBonusPopupTest : public Testing::FeatureStorageFixture {
  protected:
    using Navigator = Package::ViewNavigator::Domain::Navigator;

    DailyBonusPopupTest() {
        DependencyManager::RegisterInstance<Application::ServerClockService>(server);
        DependencyManager::RegisterInstance<Application::Clock>(
            std::make_shared<Lives::Testing::ManualClock>(
                DateTime(2026, 3, 10, 10, 0, 0, DateTimeKind::Utc)));
        DependencyManager::RegisterInstance<Inventory::Core::Actions::DepositCoins>(
            std::make_shared<NoCoins>());
        DependencyManager::RegisterInstance<Customization::Core::Actions::UnlockCar>(cars);
        DependencyManager::RegisterInstance<Customization::Core::Actions::EquipCar>(cars);
        DependencyManager::RegisterInstance<Boosters::Core::Actions::DepositBoosters>(boosters);
        DependencyManager::RegisterInstance<Metrics::MetricsService>(
            std::make_shared<Norvale::Testing::RecordingMetricsService>());
        DependencyManager::RegisterInstance<Customization::Core::Services::CarConfigProvider>(
            Testing::CarConfigsOf({{CarId::Classic}, {CarId::Furious}}));
        DependencyManager::RegisterInstance<Translation::Translator>(
            std::make_shared<Translation::DefaultTranslator>(Translation::TranslationMap::Of(
                {{"DAY_X", "Day @%1"}, {"TODAY", "Today"}, {"TOMORROW", "Tomorrow"}})));
        // The module registers only the daily bonus's own types, so the clocks, the payment
        // actions and the metrics they rely on are the doubles registered above.
        DailyBonusModule().Initialize();
        VantaDelivery::RegisterDailyBonusTemplates(host.World());
        // The object's name contains a slash, which Find() would take for two levels; the tests
        // look it up with Named().
        host.World().RegisterTemplate("Cars/Furious", [](Scene::World& world) {
            return world.CreateUIObject("Cars/Furious");
        });
        canvas = Canvases::VantaDelivery::Builder::CanvasBuilder::GetCanvas()
                     .WithId("views")
                     .WithName("ViewsCanvas")
                     .Create();
        home = host.World().CreateUIObject("Home")->AddComponent<Norvale::Testing::TracedView>(
            journal, "Home");
        navigator = Navigator::WithRootView(home).Animated(false).Build();
        navigator->StartNavigation();
        DependencyManager::RegisterInstance<Navigator>(navigator);
    }

    // Claimed `index` rewards so far, the last yesterday.
    void PartWay(int index) {
        // Progress counts claimed rewards while the days shown are numbered from one: PartWay(6)
        // makes Day7 today's cell. The date has to be exactly one server day back, because an
        // older one would restart the run and a date of today would show the reward as claimed.
        Storage()->SetInt("user42/DailybonusProgress", index);
        Storage()->SetString(
            "user42/DailybonusLastClaimDate",
            Application::DateUtils::SerializeTime(server->now - TimeSpan::FromDays(1)));
    }
    std::shared_ptr<VantaDailyBonusPopup> Open() {
        popup = Application::SharedUI::ViewProvider::GetOrInstantiate<VantaDailyBonusPopup>(
            VantaDailyBonusPopup::ViewId);
        navigator->PushOverlayView(popup);
        return popup;
    }
    static std::shared_ptr<Scene::GameObject> Find(Scene::Transform& transform,
                                                   const std::string& path) {
        // Descends one name per call: "Days/Day2/Booster" looks for Days, then passes
        // "Day2/Booster" on. The first child with a matching name decides the result, and later
        // siblings of that name are not tried.
        const auto slash = path.find('/');
        const std::string name = path.substr(0, slash);
        for (Scene::Transform* child : transform.Children()) {
            if (child->GameObject().Name() != name) continue;
            if (slash == std::string::npos) return child->GameObject().shared_from_this();
            return Find(*child, path.substr(slash + 1));
        }
        return nullptr;
    }
    // The direct child of exactly that name ("Cars/Furious" is one name).
    static std::shared_ptr<Scene::GameObject> Named(Scene::Transform& transform,
                                                    const std::string& name) {
        for (Scene::Transform* child : transform.Children()) {
            if (child->GameObject().Name() == name) return child->GameObject().shared_from_this();
        }
        return nullptr;
    }
    // For parts that have to exist: a missing one is recorded as a failure with its path. Where
    // absence is a valid outcome, as with the reveal, the tests use Find() or Named(), which just
    // give null.
    std::shared_ptr<Scene::GameObject> Part(const std::string& path) {
        auto found = Find(popup->GameObject()->Transform(), path);
        if (found == nullptr) ADD_FAILURE() << "no " << path;
        return found;
    }
    // "Today X50 today": the day label, the quantity, and the look.
    std::string Cell(int day) {
        const std::string cell = "Days/Day" + std::to_string(day);
        const bool ticked = Part(cell + "/Tick")->ActiveSelf();
        const bool shining = Part(cell + "/Shine")->ActiveSelf();
        std::string text = Part(cell + "/Day")->GetComponent<UI::RichText>()->Text() + " " +
                           Part(cell + "/Quantity")->GetComponent<UI::RichText>()->Text();
        // The tick is asked first, so a cell with both tick and shine reads as claimed. An empty
        // quantity still leaves its separating space, hence the two spaces in "Day 7  later".
        return text + (ticked ? " claimed" : shining ? " today" : " later");
    }
    std::vector<std::string> Cells() {
        std::vector<std::string> cells;
        for (int day = 1; day <= 7; ++day) cells.push_back(Cell(day));
        return cells;
    }
    // Clicks the button component directly, so a tap arrives whether or not the button's object is
    // active.
    void Tap(const std::string& path) { Part(path)->GetComponent<UI::Button>()->Click(); }
    // Null while no reveal is open; it is looked for among the popup's direct children under its
    // template's name.
    std::shared_ptr<Scene::GameObject> Reveal() {
        return Find(popup->GameObject()->Transform(), VantaDelivery::RewardRevealTemplate);
    }

    // Members are destroyed in reverse order, so the resources, the view cache and the scene host
    // outlive the popup, the navigator and the canvas declared below them. They are also ready
    // before the constructor's body uses host.World().
    Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    Application::SharedUI::ViewProvider::ScopedViewCache views;
    Host::ScopedSceneHost host;
    std::shared_ptr<Testing::ManualServerClock> server =
        std::make_shared<Testing::ManualServerClock>();
    std::shared_ptr<Cars> cars = std::make_shared<Cars>();
    std::shared_ptr<Testing::HeldBoosters> boosters = std::make_shared<Testing::HeldBoosters>();
    std::shared_ptr<UI::Canvas> canvas;
    Norvale::Testing::Journal journal;
    std::shared_ptr<Norvale::Testing::TracedView> home;
    std::shared_ptr<Navigator> navigator;
    std::shared_ptr<VantaDailyBonusPopup> popup;
};

TEST_F(DailyBonusPopupTest, TheFirstDayShowsTodayTomorrowEachAmountAndTheCar) {
    Open();
    // The labels are relative to today: the first cell reads Today, the second Tomorrow, and the
    // rest get their number through DAY_X. The car has no quantity, so its text is empty.
    EXPECT_THAT(Cells(), ElementsAre("Today X50 today", "Tomorrow X1 later", "Day 3 X150 later",
                                     "Day 4 X300 later", "Day 5 X1 later", "Day 6 X500 later",
                                     "Day 7  later"));
    EXPECT_TRUE(Part("Days/Day2/Booster")->ActiveSelf());
    EXPECT_TRUE(Part("Days/Day1/Coins")->ActiveSelf());
    EXPECT_NE(Named(Part("Days/Day7/RewardContainer")->Transform(), "Cars/Furious"), nullptr);
    EXPECT_TRUE(Part("Claim")->ActiveSelf());
}

// Follows a coin claim from tap to closed popup. Coins are paid during the tap itself, so the
// reveal is already there when Tap() returns, without a frame in between.
TEST_F(DailyBonusPopupTest, AClaimRevealsTheRewardThenThePopupShowsTheDayClaimed) {
    Open();
    Tap("Claim");
    const auto reveal = Reveal();
    ASSERT_NE(reveal, nullptr);
    host.RunFrames(1, 0.016f);
    EXPECT_EQ(Find(reveal->Transform(), "Amount")->GetComponent<UI::RichText>()->Text(), "X50");
    EXPECT_TRUE(Find(reveal->Transform(), "Coins")->ActiveSelf());
    EXPECT_FALSE(Part("Claim")->ActiveSelf());

    Find(reveal->Transform(), "Exit")->GetComponent<UI::Button>()->Click();
    // One frame longer than the closing time takes the reveal past its end; the short frame after
    // it runs before the popup is checked again.
    host.RunFrames(1, VantaDelivery::RevealCloseSeconds + 0.1f);
    host.RunFrames(1, 0.016f);
    EXPECT_EQ(Reveal(), nullptr);
    // A claimed day keeps its label but loses its quantity, which leaves the double space. The
    // second cell stays Tomorrow, since the claim does not move the run on before the next server
    // day.
    EXPECT_EQ(Cell(1), "Today  claimed");
    EXPECT_EQ(Cell(2), "Tomorrow X1 later");
    EXPECT_FALSE(Part("Claim")->ActiveSelf());

    // With the claim button gone, the close button is the way back.
    Tap("Close");
    host.RunFrames(2, 0.016f);
    EXPECT_EQ(navigator->CurrentView(), home);
}

TEST_F(DailyBonusPopupTest, TheSeventhDayRevealsTheCarWhoseEquipPutsItInUseAndClosesThePopup) {
    PartWay(6);
    Open();
    Tap("Claim");
    const auto reveal = Reveal();
    ASSERT_NE(reveal, nullptr);
    host.RunFrames(1, 0.016f);
    EXPECT_TRUE(Find(reveal->Transform(), "Equip")->ActiveSelf());
    // The seventh reward ends the run, so there is no tomorrow to come back for, and a car has no
    // amount to show.
    EXPECT_FALSE(Find(reveal->Transform(), "ReturnTomorrow")->ActiveSelf());
    EXPECT_FALSE(Find(reveal->Transform(), "Amount")->ActiveSelf());
    EXPECT_NE(Named(Find(reveal->Transform(), "Car")->Transform(), "Cars/Furious"), nullptr);

    Find(reveal->Transform(), "Equip")->GetComponent<UI::Button>()->Click();
    EXPECT_THAT(cars->calls, ElementsAre("Furious", "Furious"));  // unlocked, then equipped
    host.RunFrames(2, VantaDelivery::RevealCloseSeconds);
    // Equipping closes more than the reveal: the popup itself is no longer the current view,
    // unlike after Exit, where it stays open.
    EXPECT_NE(navigator->CurrentView(), popup);
}

// Uses the second day because its booster deposit is held by the double until the test ends it,
// which leaves the claim open between the two taps. A coin claim would be over before the second
// tap.
TEST_F(DailyBonusPopupTest, TapsDuringAClaimAreIgnoredAndAClaimThatPaysNothingCanBeTriedAgain) {
    PartWay(1);
    Open();
    Tap("Claim");
    Tap("Claim");
    EXPECT_EQ(boosters->requests, 1);
    EXPECT_FALSE(Part("Claim")->ActiveSelf());
    // Completes the deposit without a unit, so nothing counts as paid: no reveal opens, the claim
    // button returns and the cell still offers today's reward.
    boosters->pending->OnCompleted();
    EXPECT_EQ(Reveal(), nullptr);
    EXPECT_TRUE(Part("Claim")->ActiveSelf());
    EXPECT_EQ(Cell(2), "Today X1 today");
}

TEST_F(DailyBonusPopupTest, TheCarOfTheSeventhCellIsMadeAnewOnEveryAppearance) {
    Open();
    // Holding the first car in a shared pointer keeps its memory occupied, so the second one
    // cannot get the same address and the comparison of the two pointers is meaningful.
    const auto first = Named(Part("Days/Day7/RewardContainer")->Transform(), "Cars/Furious");
    navigator->DismissView();
    host.RunFrames(1, 0.016f);
    // The car leaves the cell when the popup is dismissed, not when it next appears, so reopening
    // does not stack a second car on the first.
    EXPECT_EQ(Named(Part("Days/Day7/RewardContainer")->Transform(), "Cars/Furious"), nullptr);
    Open();
    const auto second = Named(Part("Days/Day7/RewardContainer")->Transform(), "Cars/Furious");
    EXPECT_NE(second, nullptr);
    EXPECT_NE(second, first);
}

}  // namespace
}  // namespace Norvale::Features::DailyBonus

// The end of season over the local test back-end: the season state checker finds a season waiting
// to be collected and shows the popup made from the game's template, and a collect the server took
// applies the league outcome even when the ranking refresh after it fails.

#include "app/di/DependencyManager.h"
#include "app/features/Feature.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "core/logger/Log.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "economy/inventory/Core/Services/CoinsRewardsService.h"
#include "host/resources/FileResourceStore.h"
#include "host/scene/SceneHost.h"
#include "platform_if/resources/Resources.h"
#include "progression/ranking/EndSeason/EndSeasonTemplate.h"
#include "progression/ranking/EndSeason/VantaEndSeasonScreen.h"
#include "progression/ranking/RankingModule.h"
#include "progression/ranking/VantaDelivery/Widgets/VantaSeasonStateChecker.h"
#include "testing/GatewayTestSupport.h"
#include "testing/LivesTestSupport.h"
#include "testing/NavigatorTestSupport.h"
#include "testing/RankingTestSupport.h"
#include "testing/RecordingMetricsService.h"
#include "toolkit/ui/CanvasBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::EndSeason {
namespace {

using Application::DependencyManager;
using Leagues::Core::Domain::League;
using Leagues::Core::Domain::LeagueId;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::SizeIs;
using VantaDelivery::VantaEndSeasonScreen;

// Stands in for the coin payout and keeps the amounts in call order, so a test sees both how much
// was paid and how often. The second argument is ignored.
class RecordingDeposit final : public Inventory::Core::Actions::DepositCoins {
  public:
    void Execute(std::int64_t amount, const Functional::Maybe::Maybe<std::string>&) override {
        Deposited.push_back(amount);
    }
    std::vector<std::int64_t> Deposited;
};

// Showing the popup hides a banner, so a banner service has to be registered; neither call matters
// to these tests.
class NoBanners final : public Ads::BannerService {
  public:
    void Show(const std::string&) override {}
    void Hide(const std::string&) override {}
};

class EndSeasonCollectTest : public Application::Testing::GatewayTestFixture {
  protected:
    using Navigator = Package::ViewNavigator::Domain::Navigator;

    // The fields below are already built when this body runs. The bus registered here is the same
    // instance handed to LeaguesService, so both sides publish and listen in one place.
    EndSeasonCollectTest() {
        Register();
        DependencyManager::RegisterInstance<Application::ApplicationEventBus>(bus);
        DependencyManager::RegisterInstance<Inventory::Core::Actions::DepositCoins>(deposit);
        DependencyManager::Register<Inventory::Core::Services::CoinsRewardsService>();
        // The real ranking wiring is used here, which is why the collect goes out as an HTTP
        // request that the tests can fault and count.
        Ranking::RankingModule().Initialize();
        const auto features = std::make_shared<Ranking::Testing::ScriptedFeatures>();
        // With leagues off the popup closes after a claim instead of showing the league stage, and
        // the first test expects it to be still active.
        features->enabled.insert(FeatureChecker::Domain::Feature::Leagues);
        DependencyManager::RegisterInstance<FeatureChecker::Domain::FeatureCheck>(features);
        DependencyManager::RegisterInstance<Metrics::MetricsService>(metrics);
        DependencyManager::RegisterInstance<Ads::BannerService>(std::make_shared<NoBanners>());
        DependencyManager::RegisterInstance<Application::SharedUI::LoaderView>(loader);
        // Silver has a league on either side. Third of ten lies inside its five promotion places,
        // so an accepted collect must end in Gold.
        repository->SetCurrent(LeagueId::Silver);
        DependencyManager::RegisterInstance<Leagues::Core::Services::LeaguesService>(
            std::make_shared<Leagues::Core::Services::LeaguesService>(
                repository,
                std::vector<League>{League(LeagueId::Wood, 5, 0, 1),
                                    League(LeagueId::Silver, 5, 5, 2),
                                    League(LeagueId::Gold, 5, 5, 3)},
                League(LeagueId::Wood, 5, 0, 1), bus));
        VantaDelivery::RegisterEndSeasonTemplate(scene.World());

        canvas = Canvases::VantaDelivery::Builder::CanvasBuilder::GetCanvas()
                     .WithId("views")
                     .WithName("ViewsCanvas")
                     .Create();
        // The root view is a plain traced one, so ShownPopup gives null until the popup lies on
        // top of it.
        home = scene.World().CreateUIObject("Home")->AddComponent<Norvale::Testing::TracedView>(
            journal, "Home");
        navigator = Navigator::WithRootView(home).Animated(false).Build();
        navigator->StartNavigation();
        DependencyManager::RegisterInstance<Navigator>(navigator);
        // Path and SeasonWaitingToBeCollected both build on this id, so they can be used only once
        // the player is stored.
        player = StoredGuest();
    }
    // Runs before any field is destroyed, so the world shuts down while the navigator, the views
    // and the resource store still exist.
    ~EndSeasonCollectTest() override { scene.World().Shutdown(); }

    // A season of ten waiting to be collected, the player third (Gold: 5 boosters, 300 coins).
    void SeasonWaitingToBeCollected() {
        auto positions = nlohmann::json::array();
        for (int place = 1; place <= 10; ++place) {
            // The row at place 3 carries the stored player's id, which is how the client finds its
            // own row. The others get 901, 902, 904 and so on up to 910. The player's score is
            // 1000 - 3 * 10 = 970, the points expected in the collect event.
            const bool me = place == 3;
            positions.push_back({{"position", place},
                                 {"player",
                                  {{"id", me ? player.UserId().Id() : 900 + place},
                                   {"facebook_id", ""},
                                   {"name", "Racer " + std::to_string(place)}}},
                                 {"score", 1000 - place * 10},
                                 {"tier", place <= 3 ? "GOLD" : "STONE"},
                                 {"league_name", "Silver"}});
        }
        // Sets up the back-end through its control route, not through the game's own "/user/..."
        // path. The reward list holds only the 5 boosters; the 300 coins deposited later are not
        // part of this answer.
        Control(
            "POST", "ranking/" + player.UserId().ToString(),
            {{"season",
              {{"season_id", 12},
               {"status", "PENDING_COLLECT"},
               {"server_time_in_millis", 1000},
               {"finish_date", 2000},
               {"tier_rewards",
                {{{"tier", "GOLD"}, {"rewards", {{{"type", "RIGHT_ANSWERS"}, {"amount", 5}}}}}}},
               {"positions", positions}}}});
    }
    // The game's own request path, in the form that both Fault and Count match on, such as
    // "/user/<id>/ranking/status".
    std::string Path(const std::string& action) const {
        return "/user/" + player.UserId().ToString() + "/ranking/" + action;
    }
    // Null while another view is on top, which lets RunUntil poll it until the popup appears.
    std::shared_ptr<VantaEndSeasonScreen> ShownPopup() const {
        return std::dynamic_pointer_cast<VantaEndSeasonScreen>(navigator->CurrentView());
    }
    // The first button with the name is clicked and the search stops. A missing name marks the
    // test as failed but does not end it.
    void Click(const VantaEndSeasonScreen& popup, const std::string& name) const {
        for (const auto& button : popup.GameObject()->GetComponentsInChildren<UI::Button>(true)) {
            if (button->GameObject()->Name() == name) {
                button->Click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << name;
    }

    // Fields are built from top to bottom and destroyed in reverse, so the resource store and the
    // view cache are there before the scene and outlive it.
    System::ScopedInstall<Logger::ILogger> logger{Logger::Log::Slot()};
    Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    Application::SharedUI::ViewProvider::ScopedViewCache views;
    // The scene runs on the loop of the fixture's host, so RunUntil on that host moves both the
    // requests and the widgets forward.
    Host::SceneHost scene{host_.Loop()};
    std::shared_ptr<Application::ApplicationEventBus> bus =
        std::make_shared<Application::VantaApplicationEventBus>();
    std::shared_ptr<RecordingDeposit> deposit = std::make_shared<RecordingDeposit>();
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    std::shared_ptr<Lives::Testing::RecordingLoaderView> loader =
        std::make_shared<Lives::Testing::RecordingLoaderView>();
    std::shared_ptr<Ranking::Testing::MemoryLeagueRepository> repository =
        std::make_shared<Ranking::Testing::MemoryLeagueRepository>();
    std::shared_ptr<UI::Canvas> canvas;
    // Declared before the home view that writes to it, so it is destroyed after that field.
    Norvale::Testing::Journal journal;
    std::shared_ptr<Norvale::Testing::TracedView> home;
    std::shared_ptr<Navigator> navigator;
    Application::UserDetails player;
};

TEST_F(EndSeasonCollectTest,
       TheCheckerShowsThePopupAndAFailedRefreshAfterTheCollectKeepsTheOutcome) {
    SeasonWaitingToBeCollected();
    scene.World()
        .CreateUIObject("StateChecker")
        ->AddComponent<Ranking::VantaDelivery::Widgets::VantaSeasonStateChecker>();
    // Fatal on failure, since the popup is dereferenced from here on.
    ASSERT_TRUE(host_.RunUntil([&] { return ShownPopup() != nullptr; }));
    const auto popup = ShownPopup();
    EXPECT_THAT(metrics->Names(), ElementsAre("gpy_show_end_season_popup"));

    // The server takes the collect; the ranking asked for after it fails.
    Fault({{"method", "GET"}, {"path", Path("status")}, {"kind", "status"}, {"status", 500}});
    // The fault is set only now because the checker's own status request, on the same path, had to
    // succeed for the popup to appear. Gold has boosters, so Continue only opens the claim stage
    // and the collect waits for Claim.
    Click(*popup, "Continue");
    Click(*popup, "Claim");
    // The three events are the showing, the collect and the boosters. The last two are logged only
    // after the server's answer, so the third marks the end of the claim.
    ASSERT_TRUE(host_.RunUntil([&] { return metrics->Events().size() == 3; }));
    EXPECT_EQ(Count("POST", Path("collect")), 1);
    // One entry means that the coins were paid once, and that the failed refresh neither held back
    // nor repeated the payment.
    EXPECT_THAT(deposit->Deposited, ElementsAre(300));
    EXPECT_EQ(repository->current.Value(), LeagueId::Gold);
    EXPECT_THAT(metrics->Lines(),
                ElementsAre("gpy_show_end_season_popup",
                            "gpy_collect_end_season season_id=12 tier=Gold points=970 "
                            "status=promoted new_league=Gold",
                            "ecn_booster_earned amount=5 source=end_season_reward"));
    // The popup stays open on its league stage; the failed refresh does not close it.
    EXPECT_TRUE(popup->GameObject()->ActiveInHierarchy());
    // The first status request was the checker's, the second is the refresh after the collect. It
    // runs on its own subscription and may end later than the claim, hence the separate waits.
    EXPECT_TRUE(host_.RunUntil([&] { return Count("GET", Path("status")) == 2; }));
    // The single report belongs to the refresh, as the collect itself succeeded.
    EXPECT_TRUE(host_.RunUntil([&] { return reports_.size() == 1; }));
    // One pair only: the refresh does not bring the spinner back.
    EXPECT_THAT(loader->Calls, ElementsAre("Begin", "End"));
}

TEST_F(EndSeasonCollectTest, ACollectTheServerRefusesLeavesTheLeagueAndTheStage) {
    SeasonWaitingToBeCollected();
    scene.World()
        .CreateUIObject("StateChecker")
        ->AddComponent<Ranking::VantaDelivery::Widgets::VantaSeasonStateChecker>();
    ASSERT_TRUE(host_.RunUntil([&] { return ShownPopup() != nullptr; }));
    const auto popup = ShownPopup();

    // Only the POST is faulted, so the popup still appears from a good status answer.
    Fault({{"method", "POST"}, {"path", Path("collect")}, {"kind", "status"}, {"status", 500}});
    Click(*popup, "Continue");
    Click(*popup, "Claim");
    // A refused collect logs no event to wait for, so the spinner's Begin and End mark the end of
    // the claim.
    ASSERT_TRUE(host_.RunUntil([&] { return loader->Calls.size() == 2; }));
    // One report, shown to the player as a popup. The refresh hangs on the value of the collect,
    // which never comes, so it adds none. In a Development build the refusal would be swallowed
    // and nothing reported.
    EXPECT_THAT(reports_, SizeIs(1));
    EXPECT_TRUE(reports_[0].Popup);
    EXPECT_EQ(repository->current.Value(), LeagueId::Silver);
    // Neither the collect nor the boosters are logged, as both events belong to an accepted claim.
    EXPECT_THAT(metrics->Names(), ElementsAre("gpy_show_end_season_popup"));
    EXPECT_EQ(ShownPopup(), popup);
}

}  // namespace
}  // namespace Norvale::Features::EndSeason

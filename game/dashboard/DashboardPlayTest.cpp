/*
 * Plays the dashboard from the click on its play button to the race screen, with real lives,
 * navigation and banner code around a scripted room join. The fixture's constructor registers
 * templates and services; ShowDashboard then adds the feature toggles and the lives gate, which
 * differ by test, and pushes the screen. A test clicks, runs game time, ends the join through the
 * joiner's outcome and reads the lives, the navigator's views, the metrics, the banner calls and
 * the journal. With lives on, a join starts half a second after the click and a taken life is
 * returned if no room comes of it.
 */
#include "app/di/DependencyManager.h"
#include "app/features/Feature.h"
#include "app/shared/account/UserProvider.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/clock/CountDown.h"
#include "economy/dailybonus/Core/Actions/DailyBonusActions.h"
#include "economy/dailybonus/Core/Services/DailyBonusMatchesCounterService.h"
#include "economy/lives/ConsumeAndPlay.h"
#include "economy/lives/LivesTemplates.h"
#include "economy/lives/VantaLivesWidget.h"
#include "economy/lives/VantaOutOfLivesPopup.h"
#include "economy/shop/WelcomePack/VantaWelcomePackRepository.h"
#include "game/dashboard/DashboardTemplates.h"
#include "game/dashboard/GameDashboardServices.h"
#include "game/dashboard/VantaDashboardScreen.h"
#include "game/race/VantaDelivery/VantaGameplayScreen.h"
#include "game/room/VantaRoomScreen.h"
#include "platform_if/rx/Subject.h"
#include "progression/missions/Core/Actions/MissionActions.h"
#include "progression/missions/Infrastructure/VantaMissionRepository.h"
#include "progression/missions/VantaDelivery/VantaMissionWidget.h"
#include "progression/rater/RateConditionsService.h"
#include "progression/rater/ShowRateConditionsService.h"
#include "testing/CarRaceTestSupport.h"
#include "testing/FeatureTestSupport.h"
#include "testing/LivesTestSupport.h"
#include "testing/MissionsGameTestSupport.h"
#include "testing/NavigatorTestSupport.h"
#include "testing/RecordingMetricsService.h"
#include "testing/RoomTestSupport.h"
#include "testing/ScreenAssets.h"
#include "testing/ScriptedRewardedAds.h"
#include "toolkit/translation/client/TranslatorProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Dashboard {
namespace {

using Application::DependencyManager;
using Norvale::Testing::CarRace::Racer;
using Package::ViewNavigator::Domain::Navigator;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps shows and hides in one list, so that their order can be checked as well as their number.
class RecordingBanners final : public Ads::BannerService {
  public:
    void Show(const std::string& space) override { calls.push_back("Show " + space); }
    void Hide(const std::string& space) override { calls.push_back("Hide " + space); }
    std::vector<std::string> calls;
};

// Each join waits until the test ends it.
class ScriptedJoiner final : public RoomJoiner {
  public:
    // A fresh subject for each join, so ending one cannot end the next. A test must read outcome
    // after the click that starts the join.
    Reactive::Observable<Reactive::Unit> Execute() override {
        ++joins;
        outcome = std::make_shared<Reactive::Subject<Reactive::Unit>>();
        return outcome->AsObservable();
    }
    int joins = 0;
    // Null until the first join, and from then on the subject of the latest one.
    std::shared_ptr<Reactive::Subject<Reactive::Unit>> outcome;
};

// The dashboard's daily bonus widget with no bonus left to offer.
class NoDailyBonus final : public DailyBonus::Core::Actions::GetDailyBonus {
  public:
    Functional::Maybe::Maybe<DailyBonus::Core::Domain::DailyBonusSummary> Execute() override {
        return Functional::Maybe::Nothing;
    }
};

// The dashboard as the home tab shows it, over the real lives gate, car preview and rating
// check, with the room join scripted and the race screen a plain view.
class DashboardPlayTest : public Norvale::Testing::CarRace::CarRaceFixture {
  protected:
    DashboardPlayTest() {
        // The race screen without its widgets: it opens the waiting room over itself.
        World().RegisterTemplate("GameplayScreen", [](Scene::World& world) {
            auto root = world.CreateUIObject("GameplayScreen");
            root->AddComponent<Gameplay::VantaDelivery::VantaGameplayScreen>();
            return root;
        });
        Norvale::Testing::Room::RegisterRoom(World(), journal);
        // Templates go in before any screen is shown, because ShowDashboard instantiates the
        // dashboard from them by name.
        RegisterDashboardTemplates(World());
        Lives::RegisterLivesTemplates(World());
        navigator =
            Navigator::WithRootView(
                World().CreateUIObject("Splash")->AddComponent<Norvale::Testing::TracedView>(
                    journal, "Splash"))
                .Animated(false)
                .Build();
        navigator->StartNavigation();
        DependencyManager::RegisterInstance<Navigator>(navigator);
        DependencyManager::RegisterInstance<Application::UserProvider>(
            std::make_shared<Norvale::Testing::FixedUserProvider>(Racer(42, "Me")));
        DependencyManager::RegisterInstance<Metrics::MetricsService>(metrics);
        DependencyManager::RegisterInstance<Application::SharedUI::LoaderView>(loader);
        DependencyManager::RegisterInstance<Application::Clock>(lives.clock);
        // The lives widget and popup as the lives module and the shared services register them.
        livesService = std::make_shared<Lives::LivesService>(
            lives.repository, std::make_shared<Lives::FixedConfigurations>(), lives.clock, Bus());
        // The same service instance is handed to the gate in ShowDashboard, so a life taken by a
        // click shows up in the widget and in Lives() alike.
        DependencyManager::RegisterInstance<Lives::LivesService>(livesService);
        DependencyManager::RegisterInstance<Lives::Configurations>(
            std::make_shared<Lives::FixedConfigurations>());
        // Runs on the same clock as the lives service, so the countdown and the refill time it
        // counts to agree.
        DependencyManager::RegisterInstance<Application::CountDown>(
            std::make_shared<Application::CountDown>(lives.clock));
        DependencyManager::RegisterInstance<Ads::RewardedAdService>(videos);
        VantaTranslationClient::TranslatorProvider::InitTranslator("en");
        DependencyManager::RegisterInstance<Translation::Translator>(
            VantaTranslationClient::TranslatorProvider::GetTranslator());
        DependencyManager::Register<Rater::RateConditionsService,
                                    Rater::ShowRateConditionsService>();
        DependencyManager::RegisterInstance<RoomJoiner>(joiner);
        DependencyManager::RegisterInstance<Ads::BannerService>(banners);
        // The real banner and match count classes are used here, over the recorder above, so the
        // banner space name that the tests check comes from the game's code.
        DependencyManager::Register<DashboardBanner, AdsDashboardBanner>();
        DependencyManager::Register<MatchesCount, CounterMatchesCount>();
        DependencyManager::RegisterInstance<DailyBonus::Core::Actions::GetDailyBonus>(
            std::make_shared<NoDailyBonus>());
        DependencyManager::Register<DailyBonus::Core::Services::DailyBonusMatchesCounterService>();
        DependencyManager::Register<Shop::WelcomePack::WelcomePackRepository,
                                    Shop::WelcomePack::VantaWelcomePackRepository>();
        DependencyManager::RegisterInstance<Missions::Core::Services::MissionsService>(missions);
        DependencyManager::Register<Missions::Core::Actions::GetMissionStatus>();
        DependencyManager::RegisterInstance<Missions::Core::Repositories::MissionRepository>(
            std::make_shared<Missions::Infrastructure::VantaMissionRepository>(
                std::make_shared<Lives::Testing::MemoryUserStorage>()));
        // Puts the game start event into the journal, where a test can see whether a join led to a
        // race or, with an empty journal, that it did not.
        starts = Bus()->Get(Application::StartGameEvent::Topic).Subscribe([this](auto&&) {
            journal.push_back("StartGame");
        });
    }
    ~DashboardPlayTest() override {
        // The subscription writes to the journal through this, so it is ended before the fixture's
        // members go.
        starts->Dispose();
        // Gives work still pending a last chance to run, so that errors it raises are caught by
        // the check below, which applies to each test of the fixture.
        host.RunFrames(1, 1.0f);
        EXPECT_THAT(host.UnhandledErrors(), IsEmpty());
    }

    // Shows the dashboard with the lives feature on or off.
    std::shared_ptr<VantaDashboardScreen> ShowDashboard(bool livesOn) {
        // Only the lives feature is named in the toggles; a feature that is not in the map, such
        // as missions, counts as off.
        auto toggles = std::make_shared<FeatureChecker::Testing::ScriptedToggles>(
            std::map<std::string, bool>{{FeatureChecker::Domain::Feature::Lives, livesOn}});
        // The A/B testing part gets a metrics recorder of its own, which keeps anything it reports
        // out of the lines the tests compare.
        auto features = std::make_shared<FeatureChecker::Domain::FeatureService>(
            toggles, std::make_shared<FeatureChecker::Domain::ABTestingService>(
                         std::make_shared<FeatureChecker::Testing::ScriptedCampaign>(),
                         std::make_shared<Norvale::Testing::RecordingMetricsService>()));
        // One object under both types, so the check and the full service cannot disagree about a
        // feature.
        DependencyManager::RegisterInstance<FeatureChecker::Domain::FeatureCheck>(features);
        DependencyManager::RegisterInstance<FeatureChecker::Domain::FeatureService>(features);
        // Built here and not in the constructor because it needs the toggles chosen by the test,
        // and registered before the dashboard is instantiated, as the dashboard resolves it when
        // it is made.
        DependencyManager::RegisterInstance<LivesGate>(std::make_shared<ConsumeAndPlayGate>(
            std::make_shared<Lives::ConsumeAndPlay>(livesService, features, navigator, loader),
            livesService));
        auto dashboard = World().Instantiate<VantaDashboardScreen>(DashboardScreenTemplate);
        navigator->PushView(dashboard);
        // Drops the journal entries from setting up and showing the views. The banner calls and
        // metrics of the first showing are kept, so they head the lists expected below.
        journal.clear();
        return dashboard;
    }
    // Asks the service and not the repository, so a test sees the number the game itself would act
    // on.
    std::int32_t Lives() { return livesService->GetLivesSummary().CurrentlyAvailableLives; }

    Norvale::Testing::ScreenAssets screens;
    Norvale::Testing::Journal journal;
    System::ScopedInstall<const VantaTranslationClient::TranslatorProvider::State> translator{
        VantaTranslationClient::TranslatorProvider::Slot()};
    Lives::Testing::LivesWorld lives{};
    std::shared_ptr<Lives::LivesService> livesService;
    std::shared_ptr<Norvale::Testing::ScriptedRewardedAds> videos =
        std::make_shared<Norvale::Testing::ScriptedRewardedAds>();
    std::shared_ptr<Lives::Testing::RecordingLoaderView> loader =
        std::make_shared<Lives::Testing::RecordingLoaderView>();
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    std::shared_ptr<ScriptedJoiner> joiner = std::make_shared<ScriptedJoiner>();
    std::shared_ptr<Missions::Testing::ScriptedMissionsService> missions =
        std::make_shared<Missions::Testing::ScriptedMissionsService>();
    std::shared_ptr<RecordingBanners> banners = std::make_shared<RecordingBanners>();
    std::shared_ptr<Navigator> navigator;
    Reactive::DisposablePtr starts;
};

TEST_F(DashboardPlayTest, ItShowsThePlayersCarAndTheBannerWhileInView) {
    // With both features off, the widgets are still part of the template but must take themselves
    // out of view.
    const auto dashboard = ShowDashboard(false);
    ASSERT_NE(dashboard->playerCar->CarInstance(), nullptr);
    EXPECT_THAT(banners->calls, ElementsAre("Show dashboard_banner"));
    EXPECT_THAT(metrics->Names(), ElementsAre("nav_view_home"));
    // With missions off, the mission widget hides itself and asks for nothing.
    const auto mission =
        dashboard->GameObject()
            ->GetComponentInChildren<Missions::VantaDelivery::VantaMissionWidget>(true);
    // The search was told to include inactive objects; the widget has hidden itself, so a plain
    // search would not be enough to find it.
    ASSERT_NE(mission, nullptr);
    EXPECT_FALSE(mission->GameObject()->ActiveSelf());
    EXPECT_EQ(missions->Requests(), 0);
    // Without the lives gate there is no lives bar.
    Run(0.1f);
    EXPECT_FALSE(dashboard->GameObject()
                     ->GetComponentInChildren<Lives::VantaLivesWidget>(true)
                     ->GameObject()
                     ->ActiveSelf());
}

TEST_F(DashboardPlayTest, WithLivesOffPlayJoinsAtOnceAndOpensTheRace) {
    lives.Store(3);
    const auto dashboard = ShowDashboard(false);
    dashboard->playButton->Click();
    // No time is run between the click and this check: without the lives gate there is no
    // half-second wait.
    EXPECT_EQ(joiner->joins, 1);
    // The click is logged without a number of lives when the feature is off; the tests with lives
    // on expect one.
    EXPECT_THAT(metrics->Lines(), ElementsAre("nav_view_home", "gpy_click_play"));
    // A join succeeds by delivering a value. Completion without one counts as a failure, as the
    // test of empty joins shows.
    joiner->outcome->OnNext(Reactive::Unit());
    joiner->outcome->OnCompleted();
    EXPECT_THAT(journal, ElementsAre("StartGame"));
    // From the bottom: splash, dashboard, race screen and waiting room. The race screen opens the
    // room over itself, so one successful join adds two views.
    ASSERT_EQ(navigator->Views().size(), 4u);
    EXPECT_NE(std::dynamic_pointer_cast<Gameplay::VantaDelivery::VantaGameplayScreen>(
                  navigator->Views()[2]),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Room::VantaRoomScreen>(navigator->Views()[3]), nullptr);
    EXPECT_EQ(Lives(), 3);
    // Pushing the race over the dashboard takes it out of view, and that is what hides the banner.
    EXPECT_THAT(banners->calls, ElementsAre("Show dashboard_banner", "Hide dashboard_banner"));
}

TEST_F(DashboardPlayTest, WithLivesOnOneClickAmongTwoTakesALifeAndJoinsHalfASecondLater) {
    lives.Store(3, lives.clock->Now());
    const auto dashboard = ShowDashboard(true);
    dashboard->playButton->Click();
    Run(0.3f);
    // A second click 0.3 s after the first, while its join is still waiting. It must not take
    // another life: 3 goes to 2, not to 1.
    dashboard->playButton->Click();
    EXPECT_EQ(Lives(), 2);
    // Brings the time since the first click to 0.49 s, and the next step to 0.51 s. A wait
    // restarted by the second click would last until 0.8 s and fail the check for one join.
    Run(0.19f);
    EXPECT_EQ(joiner->joins, 0);
    Run(0.02f);
    EXPECT_EQ(joiner->joins, 1);
    // The logged number is the one before the life is taken, and the ignored click leaves no line.
    EXPECT_THAT(metrics->Lines(), ElementsAre("nav_view_home", "gpy_click_play lives=3"));
    // Long enough for a join by the second click to show up if it had only been delayed.
    Run(1.0f);
    EXPECT_EQ(joiner->joins, 1);
    EXPECT_EQ(Lives(), 2);
}

TEST_F(DashboardPlayTest, AJoinThatFailsOrEndsEmptyGivesTheTakenLifeBack) {
    lives.Store(3, lives.clock->Now());
    const auto dashboard = ShowDashboard(true);
    dashboard->playButton->Click();
    // Just past the half-second wait, so the join has started and its outcome exists to be failed.
    Run(0.51f);
    joiner->outcome->OnError(std::make_exception_ptr(System::InvalidOperationException("down")));
    EXPECT_EQ(Lives(), 3);

    // Leaves the first click well behind, since one that follows too closely is ignored.
    Run(1.0f);
    dashboard->playButton->Click();
    Run(0.51f);
    EXPECT_EQ(Lives(), 2);
    // Ends the join without an error and without a value, the other way to get no room; the life
    // comes back here too.
    joiner->outcome->OnCompleted();
    EXPECT_EQ(Lives(), 3);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(navigator->CurrentView(), dashboard);
}

TEST_F(DashboardPlayTest, AFailedJoinWithLivesOffGivesNothing) {
    lives.Store(3, lives.clock->Now());
    const auto dashboard = ShowDashboard(false);
    dashboard->playButton->Click();
    // No life was taken, so none may be returned. Since 3 is below the full 8, a wrongly returned
    // life would show as 4.
    joiner->outcome->OnCompleted();
    EXPECT_EQ(Lives(), 3);
}

// The lives as the shipped dashboard and popup show them, with the feature on.
TEST_F(DashboardPlayTest, TheLastLifePlaysAndNoLifeOpensThePopupWhoseVideoRefillsThem) {
    lives.Store(1, lives.clock->Now());
    const auto dashboard = ShowDashboard(true);
    const auto widget = dashboard->GameObject()->GetComponentInChildren<Lives::VantaLivesWidget>();
    ASSERT_NE(widget, nullptr);
    const auto images = widget->GameObject()->GetComponentsInChildren<UI::Image>();
    // The bar is recognised by its image type, not by name or position; the lookup relies on the
    // widget having a filled image.
    const auto bar = *std::find_if(images.begin(), images.end(), [](const auto& image) {
        return image->ImageType() == UI::Image::Type::Filled;
    });
    Run(0.1f);
    // The bar shows the share of a full set of 8 lives: 1 / 8 = 0.125, and 2 / 8 = 0.25 after the
    // video.
    EXPECT_EQ(bar->FillAmount(), 0.125f);

    dashboard->playButton->Click();
    Run(0.51f);
    EXPECT_EQ(joiner->joins, 1);
    EXPECT_EQ(Lives(), 0);
    EXPECT_EQ(bar->FillAmount(), 0.0f);
    joiner->outcome->OnCompleted();
    // An empty join gave the life back; the race that did not start cost nothing.
    EXPECT_EQ(Lives(), 1);
    // Takes the last life straight from the repository, which gives the state without lives and
    // without a join or a metrics line.
    lives.repository->SetLives(0);
    Run(1.0f);

    dashboard->playButton->Click();
    Run(0.4f);
    // Still the join of the first click: without a life the click opens the popup instead.
    EXPECT_EQ(joiner->joins, 1);
    const auto popup =
        std::dynamic_pointer_cast<Lives::VantaOutOfLivesPopup>(navigator->CurrentView());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GameObject()->Name(), Lives::OutOfLivesPopupTemplate);
    const auto texts = popup->GameObject()->GetComponentsInChildren<UI::RichText>();
    // Texts are taken in the order the search returns them, the title first and the countdown
    // second, so the popup's layout matters here.
    EXPECT_EQ(texts[0]->Text(), "Out of lives");
    EXPECT_EQ(texts[1]->Text(), "Next life in 15m 0s");

    popup->GameObject()->GetComponentInChildren<UI::Button>()->Click();
    EXPECT_THAT(videos->Asked, ElementsAre("recharge_lives_rewarded"));
    // Reports the video as watched to the end, which is what earns the refill; the metrics line
    // below records it as validation=True.
    videos->Finish(true);
    Run(0.6f);
    EXPECT_EQ(Lives(), 2);
    // The popup closes by itself after the refill and does not start a race; the player has to
    // click play again.
    EXPECT_EQ(navigator->CurrentView(), dashboard);
    EXPECT_EQ(bar->FillAmount(), 0.25f);

    Run(1.0f);
    dashboard->playButton->Click();
    Run(0.51f);
    // Two joins for three clicks confirms that the click without lives was not merely waiting
    // behind the popup.
    EXPECT_EQ(joiner->joins, 2);
    EXPECT_EQ(Lives(), 1);
    // The click without lives is logged as out_of_lives_show and has no gpy_click_play line of its
    // own.
    EXPECT_THAT(metrics->Lines(),
                ElementsAre("nav_view_home", "gpy_click_play lives=1", "out_of_lives_show",
                            "out_of_lives_renew validation=True", "gpy_click_play lives=2"));
}

}  // namespace
}  // namespace Norvale::Features::Dashboard

// The screens that close a race, end to end over the local test back-end on the virtual clock:
// the round result, the round reward, the doubling video and its booster claim, the coins kept
// on the device, and the way home.

#include "app/di/DependencyManager.h"
#include "app/features/displayname/CachedMaskDisplayName.h"
#include "app/shared/account/UserDetails.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/storage/VantaUserLocalStorage.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "core/logger/Log.h"
#include "economy/customization/CustomizationModule.h"
#include "economy/customization/Infrastructure/VantaCarConfigs.h"
#include "economy/customization/Infrastructure/VantaCharacterPrefabs.h"
#include "economy/inventory/InventoryModule.h"
#include "game/boosters/BoosterModule.h"
#include "game/carrace/CarTemplates.h"
#include "game/race/Core/Domain/Events/GameEndedEvent.h"
#include "game/results/RoundResultProvider.h"
#include "game/results/RoundResultTemplates.h"
#include "game/results/RoundRewardTemplates.h"
#include "game/results/VantaRoundRewardScreen.h"
#include "game/startup/ConfigurationAssets.h"
#include "host/resources/FileResourceStore.h"
#include "host/scene/SceneHost.h"
#include "platform_if/resources/Resources.h"
#include "progression/leagues/LeaguesModule.h"
#include "progression/ranking/RankingModule.h"
#include "progression/ranking/VantaDelivery/RankingTemplates.h"
#include "testing/GatewayTestSupport.h"
#include "testing/HudTestSupport.h"
#include "testing/LivesTestSupport.h"
#include "testing/NavigatorTestSupport.h"
#include "testing/RecordingMetricsService.h"
#include "testing/RoundRewardTestSupport.h"
#include "toolkit/translation/DefaultTranslator.h"
#include "toolkit/ui/CanvasBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Gameplay {
namespace {

using Application::DependencyManager;
using Core::Domain::Events::GameEndedEvent;
using RoundReward::VantaRoundRewardScreen;
using ::testing::ElementsAre;

// Runs the closing screens against real modules, while sound, features, ads, metrics and the
// spinner are replaced by doubles that the tests script or read back. The constructor leaves a
// guest signed in and the home view at the navigator's root, so a test only has to publish a
// finished race and push the result screen.
class ClosingPathTest : public Application::Testing::GatewayTestFixture {
  protected:
    using Navigator = Package::ViewNavigator::Domain::Navigator;

    ClosingPathTest() {
        Register();
        DependencyManager::Register<Application::ApplicationEventBus,
                                    Application::VantaApplicationEventBus>();
        DependencyManager::Register<Application::UserLocalStorage,
                                    Application::VantaUserLocalStorage>();
        Application::RegisterConfigurationAssets();
        Inventory::InventoryModule().Initialize();
        Ranking::RankingModule().Initialize();
        Boosters::BoosterModule().Initialize();
        Leagues::LeaguesModule().Initialize();
        // One set of car configurations goes to both the module and the car templates, so a car
        // chosen through the one can be built from the other.
        const auto cars =
            DependencyManager::Resolve<Customization::Infrastructure::VantaCarConfigs>();
        Customization::CustomizationModule(cars).Initialize();
        CarRace::RegisterCarTemplates(
            scene.World(), *cars,
            *DependencyManager::Resolve<Customization::Infrastructure::VantaCharacterPrefabs>());
        DependencyManager::RegisterInstance<Audio::SoundFxController>(
            std::make_shared<Norvale::Testing::Hud::RecordingSoundFx>());
        DependencyManager::RegisterInstance<DisplayName::MaskDisplayName>(
            std::make_shared<DisplayName::CachedMaskDisplayName>(repository_));
        DependencyManager::RegisterInstance<FeatureChecker::Domain::FeatureCheck>(
            std::make_shared<Ranking::Testing::ScriptedFeatures>());
        DependencyManager::RegisterInstance<Translation::Translator>(
            std::make_shared<Translation::DefaultTranslator>(
                Translation::TranslationMap::Of({{"BINGO_YOU_WON", "You won!"}})));
        DependencyManager::RegisterInstance<Application::SharedUI::LoaderView>(loader);
        DependencyManager::RegisterInstance<Metrics::MetricsService>(metrics);
        DependencyManager::RegisterInstance<Ads::InterstitialService>(interstitials);
        DependencyManager::RegisterInstance<Ads::RewardedAdService>(videos);

        // An empty list of default pictures is enough here, as no check in these tests reads an
        // avatar.
        const auto avatars = std::make_shared<Application::SharedUI::DefaultAvatars>(
            std::vector<Engine::Texture2DPtr>{});
        // The ranking templates come before the reward templates, which reuse their rows.
        Ranking::VantaDelivery::RegisterRankingTemplates(scene.World(), avatars);
        RoundResult::RegisterRoundResultTemplates(scene.World(), avatars);
        RoundReward::RegisterRoundRewardTemplates(scene.World());
        // The result and reward screens are created under this canvas, so it has to exist before a
        // test asks for either of them.
        canvas = Canvases::VantaDelivery::Builder::CanvasBuilder::GetCanvas()
                     .WithId("views")
                     .WithName("ViewsCanvas")
                     .Create();
        // The root writes its own appearances to the journal under the name "Home", which is where
        // the "Home.Appear" entries come from.
        home = scene.World().CreateUIObject("Home")->AddComponent<Norvale::Testing::TracedView>(
            journal, "Home");
        navigator = Navigator::WithRootView(home).Animated(false).Build();
        navigator->StartNavigation();
        DependencyManager::RegisterInstance<Navigator>(navigator);
        // The guest must be stored before Won() or BoosterPath() is called, since both take the
        // user id from it.
        player = StoredGuest();
        // The handler writes to the same journal as the home view, so one list shows whether the
        // event or the view came first.
        returns =
            Bus()
                ->Get(Application::ReturnToHomeEvent::Topic)
                .Subscribe([this](const Reactive::Unit&) { journal.push_back("ReturnToHome"); });
    }
    // The handler captures this fixture, so the subscription ends before anything is torn down.
    // The world is shut down here, while the members its views may still use are alive, and not
    // left to member destruction.
    ~ClosingPathTest() override {
        returns->Dispose();
        scene.World().Shutdown();
    }

    std::shared_ptr<Application::ApplicationEventBus> Bus() {
        return DependencyManager::Resolve<Application::ApplicationEventBus>();
    }
    // Returns the stored inventory as raw text. The tests compare it literally, so a change in the
    // stored format fails them as well as a wrong amount.
    std::string Coins() {
        return DependencyManager::Resolve<Application::UserLocalStorage>()->GetString(
            "LocalInventory", "");
    }
    // A won race of game 77, three rounds in, with the player's 120 trophies.
    GameEndedEvent Won() const {
        // The player stands second among the remaining racers, behind Bo with 200, so finding the
        // player's entry depends on the user id and not on the position.
        Core::Domain::Events::GameStatusEvent status;
        status.GameId = 77;
        status.RemainingPlayers = {
            {Application::User(Application::UserId(5), Functional::Maybe::Nothing, "Bo"), 200},
            {player.GetUser(), 120}};
        status.EliminatedPlayers = {
            {Application::User(Application::UserId(6), Functional::Maybe::Nothing, "Cy"), 10}};
        status.IsFinished = true;
        return GameEndedEvent(Core::Actions::GameResult::Won, std::move(status), player.UserId(),
                              3);
    }
    // A button counts as shown only when it is active together with its parents and also accepts
    // clicks. The tests wait on this before clicking, because the reward screen changes its
    // buttons over time.
    bool Shown(const std::shared_ptr<UI::Button>& button) const {
        return button->GameObject()->ActiveInHierarchy() && button->IsInteractable();
    }
    template <class T>
    std::shared_ptr<T> Current() const {
        // Null when the view on top is of another type, which is how a test notices that
        // navigation went elsewhere.
        return std::dynamic_pointer_cast<T>(navigator->CurrentView());
    }
    // The 77 has to stay equal to the GameId set in Won(), or neither the path check nor the
    // injected fault matches the claim.
    std::string BoosterPath() const {
        return "/user/" + player.UserId().ToString() + "/game/77/booster";
    }

    // The web client's logger starts the process's logger on its first line.
    System::ScopedInstall<Logger::ILogger> logger{Logger::Log::Slot()};
    // Declared before the view cache and the scene, so it is installed before them and removed
    // after them.
    Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    Application::SharedUI::ViewProvider::ScopedViewCache views;
    // The scene runs on the back-end's own loop, so a single RunUntil advances both animations and
    // requests.
    Host::SceneHost scene{host_.Loop()};
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    std::shared_ptr<Lives::Testing::RecordingLoaderView> loader =
        std::make_shared<Lives::Testing::RecordingLoaderView>();
    std::shared_ptr<Norvale::Testing::Results::ScriptedInterstitials> interstitials =
        std::make_shared<Norvale::Testing::Results::ScriptedInterstitials>();
    std::shared_ptr<Norvale::Testing::ScriptedRewardedAds> videos =
        std::make_shared<Norvale::Testing::ScriptedRewardedAds>();
    std::shared_ptr<UI::Canvas> canvas;
    Norvale::Testing::Journal journal;
    std::shared_ptr<Norvale::Testing::TracedView> home;
    std::shared_ptr<Navigator> navigator;
    Application::UserDetails player;
    Reactive::DisposablePtr returns;
};

// The button named `name` on the object of `view` or below it, as a player finds it.
std::shared_ptr<UI::Button> ButtonNamed(const Scene::Component& view, const std::string& name) {
    // Compares the name of the object, not the label a player reads. The first match wins, and the
    // result is null when no button has that name.
    for (const auto& button : view.GameObject()->GetComponentsInChildren<UI::Button>(true)) {
        if (button->GameObject()->Name() == name) return button;
    }
    return nullptr;
}

// Follows the doubled reward with its numbers: 120 trophies become 240, and the stored coins go
// from 130 to 160.
TEST_F(ClosingPathTest, TheRaceEndsOnTheResultThenTheDoubledRewardThenHome) {
    const GameEndedEvent ended = Won();
    // The race's coins, paid when it ends.
    Bus()->Publish(GameEndedEvent::Topic, ended);
    // Read without running the loop, so the payment has to be made while the event is being
    // published.
    EXPECT_EQ(Coins(), R"({"coin":130})");

    const auto result = RoundResult::RoundResultProvider::View();
    // The event is set before the push, because the rows are expected as soon as the push returns,
    // with no frame in between.
    result->SetGameEnded(ended);
    navigator->PushView(result);
    // Bo and the player; Cy was eliminated and belongs to the other list.
    EXPECT_EQ(result->OnTrackRows().size(), 2u);
    EXPECT_TRUE(ButtonNamed(*result, "Continue")->Click());
    const auto reward = Current<VantaRoundRewardScreen>();
    ASSERT_NE(reward, nullptr);
    // The test still holds the result screen, so it can see that the rows went when the reward
    // screen covered it.
    EXPECT_TRUE(result->OnTrackRows().empty());

    const auto& parts = reward->GetParts();
    ASSERT_TRUE(host_.RunUntil([&] { return Shown(parts.consumeVideoButton); }));
    // The widget starts behind the store: 130 coins are saved, but the 30 from this race are still
    // to be counted in, which leaves 100.
    EXPECT_EQ(parts.coinsWidget->Text(), "100");
    ASSERT_TRUE(host_.RunUntil([&] { return parts.trophies->DisplayedAmount() == 120; }));
    EXPECT_TRUE(parts.consumeVideoButton->Click());
    EXPECT_THAT(videos->Asked, ElementsAre("game_finish_rewarded"));
    // The video stays open until the test finishes it, and the claim follows from that.
    videos->Finish(true);
    // Two loader calls mean the spinner was raised and taken down again, so the claim has been
    // answered by then.
    ASSERT_TRUE(host_.RunUntil([&] { return loader->Calls.size() == 2; }));
    EXPECT_THAT(loader->Calls, ElementsAre("Begin", "End"));

    // Journal() lists the requests the back-end received and is not the fixture's `journal`.
    // Taking the last entry requires that no other request follows the claim before this point.
    const auto claim = Journal().back();
    EXPECT_EQ(claim["method"], "POST");
    EXPECT_EQ(claim["path"], BoosterPath());
    EXPECT_EQ(claim["query"], "payment_type=VIDEO_REWARD");
    EXPECT_EQ(claim["body"], "{}");
    // The second 30 coins are stored when the claim ends, before the counters on the screen have
    // caught up: 130 + 30 = 160.
    EXPECT_EQ(Coins(), R"({"coin":160})");
    EXPECT_TRUE(reports_.empty());

    // Doubled, then moved into the ranking: the claim buttons go, continue comes.
    ASSERT_TRUE(host_.RunUntil([&] { return parts.trophies->DisplayedAmount() == 240; }));
    EXPECT_FALSE(Shown(parts.skipVideoButton));
    ASSERT_TRUE(host_.RunUntil([&] { return Shown(parts.continueButton); }));
    // The trophies have left the counter for the player's ranking row, so the counter reads 0
    // while the row reads 2 x 120 = 240.
    EXPECT_EQ(parts.trophies->DisplayedAmount(), 0);
    EXPECT_EQ(parts.fakeRankingItem->GetParts().Points->Text(), "240");
    // The coin counter empties into the widget, which ends level with the store: 100 + 2 x 30 =
    // 160.
    ASSERT_TRUE(host_.RunUntil([&] { return parts.coins->DisplayedAmount() == 0; }));
    EXPECT_EQ(parts.coinsWidget->Text(), "160");
    // A lower bound, so further reads of the ranking do not fail the test.
    EXPECT_GE(Count("GET", "/user/" + player.UserId().ToString() + "/ranking/status"), 1);

    // Drops what was recorded on the way here, so the exact list below holds only what this click
    // causes.
    journal.clear();
    EXPECT_TRUE(parts.continueButton->Click());
    // After a doubling by video the player leaves without an interstitial; the plain claim in the
    // next test does get one.
    EXPECT_TRUE(interstitials->Asked.empty());
    EXPECT_THAT(journal, ElementsAre("ReturnToHome", "Home.Appear"));
    EXPECT_EQ(navigator->CurrentView(), home);
}

// A doubling the server refuses is reported and pays nothing; the player claims the reward as it
// was and leaves through the interstitial.
TEST_F(ClosingPathTest, ARefusedDoublingLeavesThePlainClaim) {
    // The fault is tied to the method and the path of the claim, so the other requests are still
    // answered normally.
    Fault({{"method", "POST"}, {"path", BoosterPath()}, {"kind", "status"}, {"status", 500}});
    const GameEndedEvent ended = Won();
    Bus()->Publish(GameEndedEvent::Topic, ended);
    const auto result = RoundResult::RoundResultProvider::View();
    result->SetGameEnded(ended);
    navigator->PushView(result);
    ButtonNamed(*result, "Continue")->Click();
    // The reference outlives the temporary pointer because the navigator keeps the screen alive.
    const auto& parts = Current<VantaRoundRewardScreen>()->GetParts();
    ASSERT_TRUE(host_.RunUntil([&] { return Shown(parts.consumeVideoButton); }));
    parts.consumeVideoButton->Click();
    videos->Finish(true);
    // The spinner is taken down after a refused claim too, so the same wait works here.
    ASSERT_TRUE(host_.RunUntil([&] { return loader->Calls.size() == 2; }));
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(Application::Testing::HttpStatusOf(reports_[0].Error), 500);
    // Still the 130 paid at the end of the race, without the extra 30.
    EXPECT_EQ(Coins(), R"({"coin":130})");
    EXPECT_TRUE(Shown(parts.skipVideoButton));

    EXPECT_TRUE(parts.skipVideoButton->Click());
    ASSERT_TRUE(host_.RunUntil([&] { return Shown(parts.continueButton); }));
    // The row receives the plain 120 trophies, not 240.
    EXPECT_EQ(parts.fakeRankingItem->GetParts().Points->Text(), "120");
    journal.clear();
    parts.continueButton->Click();
    EXPECT_THAT(interstitials->Asked, ElementsAre("game_finish_interstitial"));
    // Going home waits for the interstitial: neither the event nor the home view is recorded until
    // it closes.
    EXPECT_TRUE(journal.empty());
    interstitials->Close();
    EXPECT_THAT(journal, ElementsAre("ReturnToHome", "Home.Appear"));
}

}  // namespace
}  // namespace Norvale::Features::Gameplay

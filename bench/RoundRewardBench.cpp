// The cost of a round reward frame at its busiest: the coins card, the coin counter and the
// trophies moving into the player's row all counting, over a ranking list of 100 rows that
// scrolls to the player.

#include "app/di/DependencyManager.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "game/results/RoundRewardScreenProvider.h"
#include "game/results/RoundRewardTemplates.h"
#include "host/resources/FileResourceStore.h"
#include "host/scene/SceneHost.h"
#include "platform_if/resources/Resources.h"
#include "progression/ranking/VantaDelivery/RankingTemplates.h"
#include "testing/RankingTestSupport.h"
#include "testing/RoundRewardTestSupport.h"
#include "toolkit/ui/CanvasBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Norvale;
using Application::DependencyManager;
using Features::Gameplay::RoundReward::VantaRoundRewardScreen;
using Features::Ranking::Core::Domain::RankingPosition;
using Features::Ranking::Core::Domain::RankingTier;
namespace RankingTesting = Features::Ranking::Testing;
namespace Results = Testing::Results;

// Frames this short keep every 2 s count running for 20 000 frames; the amounts are large enough
// that every frame shows new numbers.
constexpr float FrameSeconds = 1e-4f;
// Spread over the 20 000 frames of a count, this is an average step of 50 000 per frame.
constexpr std::int64_t Amount = 1'000'000'000;

void RegisterRankingViews() {
    using namespace Features::Ranking;
    auto gateway = std::make_shared<RankingTesting::ScriptedRankingGateway>();
    // The 60 is also the position StartCounts hands to the trophy transfer; change the two
    // together.
    gateway->AnswerAtOnce(RankingTesting::RankingOf(100, 60));
    DependencyManager::RegisterInstance<Core::Services::SeasonalRankingGateway>(gateway);
    DependencyManager::Register<Core::Repositories::SeasonalRankingRepository,
                                Infrastructure::InMemorySeasonalRankingRepository>();
    DependencyManager::Register<Core::Actions::RefreshSeasonalRanking>();
    DependencyManager::Register<Core::Actions::GetSeasonalRanking>();
    DependencyManager::RegisterInstance<Application::UserIdProvider>(
        std::make_shared<Features::Testing::StoredAccount>());
    DependencyManager::RegisterInstance<Features::DisplayName::MaskDisplayName>(
        std::make_shared<RankingTesting::LocalName>());
    DependencyManager::RegisterInstance<Features::FeatureChecker::Domain::FeatureCheck>(
        std::make_shared<RankingTesting::ScriptedFeatures>());
    DependencyManager::RegisterInstance<Features::Facebook::SocialAvatarProvider>(
        std::make_shared<RankingTesting::NoSocialPictures>());
    DependencyManager::RegisterInstance<Translation::Translator>(
        RankingTesting::RankingTranslator());
    // Kept in a local because the leagues service below takes its list of leagues and its Wood
    // league from this same object.
    auto configs = std::make_shared<Features::Leagues::Infrastructure::VantaLeaguesConfigs>(
        RankingTesting::RankingLadder());
    DependencyManager::RegisterInstance(configs);
    auto leagues = std::make_shared<RankingTesting::MemoryLeagueRepository>();
    // The current league is set before the service is built on the repository, so the service does
    // not start from an empty one.
    leagues->SetCurrent(Features::Leagues::Core::Domain::LeagueId::Silver);
    DependencyManager::RegisterInstance<Features::Leagues::Core::Services::LeaguesService>(
        std::make_shared<Features::Leagues::Core::Services::LeaguesService>(
            leagues, configs->GetLeagues(),
            configs->GetLeague(Features::Leagues::Core::Domain::LeagueId::Wood), nullptr));
}

void RegisterRewardCollaborators() {
    auto user = std::make_shared<Testing::MemoryUserDetailsRepository>();
    // The account uses the ranking test support's PlayerId instead of a number of its own, so the
    // signed-in user and the ranking refer to the same player.
    user->Set(Application::UserDetails(Application::UserId(RankingTesting::PlayerId), "Me",
                                       Functional::Maybe::Nothing, "sid=42"));
    DependencyManager::RegisterInstance<Features::Ads::InterstitialService>(
        std::make_shared<Results::ScriptedInterstitials>());
    DependencyManager::RegisterInstance<Features::Ads::RewardedAdService>(
        std::make_shared<Testing::ScriptedRewardedAds>());
    DependencyManager::RegisterInstance<Application::UserProvider>(user);
    DependencyManager::RegisterInstance<Features::Boosters::Core::Actions::ClaimBoost>(
        std::make_shared<Results::ScriptedClaimBoost>());
    DependencyManager::RegisterInstance<Application::ApplicationEventBus>(
        std::make_shared<Application::VantaApplicationEventBus>());
    DependencyManager::RegisterInstance<Application::SharedUI::LoaderView>(
        std::make_shared<Features::Lives::Testing::RecordingLoaderView>());
    DependencyManager::RegisterInstance<Features::Inventory::Core::Actions::ConsultCoins>(
        std::make_shared<Features::Inventory::Testing::FakeConsultCoins>());
}

// Every count of the busiest moment, started afresh; `running` counts those not yet ended.
std::vector<Reactive::DisposablePtr> StartCounts(VantaRoundRewardScreen& screen, int& running) {
    // Set before subscribing, so that a count ending during its own subscription is still
    // subtracted. The 2 must equal the number of subscriptions to ended below.
    running = 2;
    // Holds a reference to the caller's integer, which must outlive the returned subscriptions.
    // Each stream has to emit exactly once, taking running from 2 to 1 to 0; an extra emission
    // could carry it past the 0 that triggers a restart.
    const auto ended = [&running](const Reactive::Unit&) { --running; };
    std::vector<Reactive::DisposablePtr> counts;
    counts.push_back(screen.AnimateCoinsCard(0, Amount).Subscribe(ended));
    counts.push_back(
        screen
            .TransferTrophiesToRanking(
                RankingPosition(60, Application::User(), 1000, RankingTier::Stone), Amount)
            .Subscribe(ended));
    // The counter in the HUD has no subscription here, so its end does not affect running and it
    // is not among the returned handles.
    screen.AnimateHudCoins(0, Amount);
    return counts;
}

// Prepares the world, dependencies, templates and navigation, puts the reward screen over a home
// view and then times single frames while the counts run. The scopes are declared first so that
// they are destroyed last, after the screen, navigator and subscriptions that were created within
// them.
void RoundRewardFrame(benchmark::State& state) {
    Host::ScopedSceneHost host;
    Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    Application::ScopedDependencyRegistry registry;
    Application::SharedUI::ViewProvider::ScopedViewCache views;
    const auto canvas = Canvases::VantaDelivery::Builder::CanvasBuilder::GetCanvas()
                            .WithId("views")
                            .WithName("ViewsCanvas")
                            .Create();
    RegisterRankingViews();
    RegisterRewardCollaborators();
    // The templates are registered before the screen is requested from its provider. The empty
    // texture list means no default avatar images take part in the measurement.
    Features::Ranking::VantaDelivery::RegisterRankingTemplates(
        host.World(), std::make_shared<Application::SharedUI::DefaultAvatars>(
                          std::vector<Engine::Texture2DPtr>{}));
    Features::Gameplay::RoundReward::RegisterRoundRewardTemplates(host.World());
    Testing::Journal journal;
    auto root =
        host.World().CreateUIObject("Home")->AddComponent<Testing::TracedView>(journal, "Home");
    // With animation off, the push adds no transition of its own to the frames being timed.
    auto navigator =
        Package::ViewNavigator::Domain::Navigator::WithRootView(root).Animated(false).Build();
    navigator->StartNavigation();
    // Registered ahead of the View call below, so the navigator can already be resolved while the
    // screen is being made.
    DependencyManager::RegisterInstance(navigator);
    const auto screen = Features::Gameplay::RoundReward::RoundRewardScreenProvider::View();
    navigator->PushView(screen);
    // Lets the pushed screen take its first frames before the counts start.
    host.RunFrames(2, FrameSeconds);

    // Declared before counts, so it is destroyed after the subscriptions whose callbacks refer to
    // it.
    int running = 0;
    auto counts = StartCounts(*screen, running);
    // The first two frames of the counts run untimed, as they do after a restart, so the cost of
    // starting does not show up in the frame time.
    host.RunFrames(2, FrameSeconds);
    for (auto _ : state) {
        // Reached when both subscribed counts have ended, about once in 20 000 iterations for a 2
        // s count. Without the restart, later iterations would time an idle screen.
        if (running == 0) {
            state.PauseTiming();
            counts = StartCounts(*screen, running);
            host.RunFrames(2, FrameSeconds);
            state.ResumeTiming();
        }
        host.RunFrames(1, FrameSeconds);
    }
    benchmark::DoNotOptimize(screen->GetParts().trophies->DisplayedAmount());
    // Shows in the report whether the list was really filled. It counts all children of the
    // container, so anything there besides rows adds to the number.
    state.counters["rows"] =
        static_cast<double>(screen->GetParts().ranking->ItemsContainer()->Transform().ChildCount());
    // The subscriptions end while the screen is still in place, so no count can report back during
    // the teardown. The last frame then lets the pop take effect before the scopes unwind.
    for (const auto& count : counts) count->Dispose();
    navigator->PopView();
    host.RunFrames(1, FrameSeconds);
}
BENCHMARK(RoundRewardFrame);

}  // namespace

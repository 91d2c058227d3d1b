#pragma once
// For the ranking list, entry widget and popup tests and benchmarks: a scripted ranking gateway
// (answers at once or when the test replies), ranking tables built in memory, and the registry as
// the ranking views need it (RankingWorld): the real cache and actions over the scripted gateway,
// the stored account (42), the player's local name, a league ladder, feature toggles, the
// translator and the ranking templates. RankingScene adds the scene, the views canvas and the
// navigator for a test fixture.
//
//   class MyTest : public Testing::RankingScene {};
//   TEST_F(MyTest, X) { Cache(RankingOf(30, 10)); ... gateway->AnswerOnReply(); }

#include "app/di/DependencyManager.h"
#include "app/features/FeatureInterfaces.h"
#include "app/features/displayname/MaskDisplayName.h"
#include "app/shared/clock/ServerClockService.h"
#include "app/shared/metrics/MetricsService.h"
#include "app/shared/ui/avatar/DefaultAvatars.h"
#include "app/shared/ui/avatar/SocialAvatarProvider.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "host/resources/FileResourceStore.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/rx/Rx.h"
#include "platform_if/rx/Subject.h"
#include "progression/leagues/Core/Repositories/LeagueRepository.h"
#include "progression/leagues/Core/Services/LeaguesService.h"
#include "progression/leagues/Infrastructure/VantaLeaguesConfigs.h"
#include "progression/ranking/Core/Actions/GetSeasonalRanking.h"
#include "progression/ranking/Core/Actions/RefreshSeasonalRanking.h"
#include "progression/ranking/Core/Services/SeasonalRankingGateway.h"
#include "progression/ranking/Infrastructure/InMemorySeasonalRankingRepository.h"
#include "progression/ranking/VantaDelivery/RankingTemplates.h"
#include "testing/FeatureStorageFixture.h"
#include "testing/NavigatorTestSupport.h"
#include "testing/RecordingMetricsService.h"
#include "testing/ShippedAvatars.h"
#include "toolkit/translation/DefaultTranslator.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Features::Ranking::Testing {

using Core::Domain::RankingPosition;
using Core::Domain::RankingTier;
using Core::Domain::SeasonalRankingPtr;

// The account the scene signs in.
inline constexpr std::int64_t PlayerId = 42;

class ScriptedRankingGateway final : public Core::Services::SeasonalRankingGateway {
  public:
    // Every later request is answered with `ranking` as soon as it is subscribed.
    void AnswerAtOnce(SeasonalRankingPtr ranking) { atOnce_ = std::move(ranking); }
    // Later requests wait for Reply or Fail.
    void AnswerOnReply() { atOnce_.reset(); }
    // Answers every waiting request; those dropped before get nothing.
    void Reply(const SeasonalRankingPtr& ranking) {
        for (const auto& waiting : std::exchange(waiting_, {})) {
            waiting->OnNext(ranking);
            waiting->OnCompleted();
        }
    }
    // Ends every waiting request without a value, as a reported failure does.
    void Fail() {
        for (const auto& waiting : std::exchange(waiting_, {})) waiting->OnCompleted();
    }
    Reactive::Observable<SeasonalRankingPtr> GetSeasonalRanking() override {
        return Reactive::Defer([this]() -> Reactive::Observable<SeasonalRankingPtr> {
            ++requests_;
            if (atOnce_) return Reactive::Return(*atOnce_);
            waiting_.push_back(std::make_shared<Reactive::Subject<SeasonalRankingPtr>>());
            return waiting_.back()->AsObservable();
        });
    }
    int Requests() const { return requests_; }

  private:
    std::optional<SeasonalRankingPtr> atOnce_;
    std::vector<std::shared_ptr<Reactive::Subject<SeasonalRankingPtr>>> waiting_;
    int requests_ = 0;
};

// The player's row under the name stored on this device.
class LocalName final : public DisplayName::MaskDisplayName {
  public:
    static constexpr const char* Name = "Me (local)";
    Application::User Execute(const Application::User& user) override {
        if (user.UserId().Id() != PlayerId) return user;
        return Application::User(user.UserId(), Functional::Maybe::Nothing, Name);
    }
};

class ScriptedFeatures final : public FeatureChecker::Domain::FeatureCheck {
  public:
    bool IsFeatureEnabled(const std::string& feature) const override {
        ++asked;
        return enabled.count(feature) > 0;
    }
    std::set<std::string> enabled;
    mutable int asked = 0;
};

class MemoryLeagueRepository final : public Leagues::Core::Repositories::LeagueRepository {
  public:
    Functional::Maybe::Maybe<Leagues::Core::Domain::LeagueId> GetCurrent() override {
        return current;
    }
    void SetCurrent(Leagues::Core::Domain::LeagueId leagueId) override {
        current = Functional::Maybe::ToMaybe(leagueId);
    }
    Functional::Maybe::Maybe<Leagues::Core::Domain::LeagueId> current;
};

class NoSocialPictures final : public Facebook::SocialAvatarProvider {
  public:
    Reactive::Observable<Engine::Texture2DPtr> Get(const Application::SocialId&) override {
        return Reactive::Empty<Engine::Texture2DPtr>();
    }
};

// Gold 5 boosters, Silver 3, Bronze 1 (coins by the tier's fixed amounts); Stone has no reward.
inline std::map<RankingTier, Core::Domain::Reward> TierRewards() {
    return {{RankingTier::Gold, {5, 300}},
            {RankingTier::Silver, {3, 150}},
            {RankingTier::Bronze, {1, 50}}};
}

inline Core::Domain::Season SeasonEndingAt(
    std::int64_t endMillis,
    Core::Domain::SeasonStatus status = Core::Domain::SeasonStatus::InProgress) {
    return Core::Domain::Season(7, status, {0, endMillis}, TierRewards());
}

// `rows` players placed 1..rows with ids 1000 + place, the player at `playerPlace` (0: none);
// tiers by quarters: Gold, Silver, Bronze, Stone.
inline SeasonalRankingPtr RankingOf(int rows, int playerPlace = 0,
                                    Core::Domain::Season season = SeasonEndingAt(30LL * 24 *
                                                                                 3'600'000)) {
    std::vector<RankingPosition> positions;
    positions.reserve(static_cast<std::size_t>(rows));
    for (int place = 1; place <= rows; ++place) {
        const std::int64_t id = place == playerPlace ? PlayerId : 1000 + place;
        const int quarter = rows == 0 ? 0 : (place - 1) * 4 / rows;
        positions.emplace_back(
            place,
            Application::User(Application::UserId(id), Functional::Maybe::Nothing,
                              "Racer " + std::to_string(place)),
            10'000 - place * 10, static_cast<RankingTier>(quarter));
    }
    return std::make_shared<const Core::Domain::SeasonalRanking>(std::move(season),
                                                                 std::move(positions));
}

inline std::shared_ptr<Translation::Translator> RankingTranslator() {
    auto texts = Translation::NewTranslationMap();
    texts->Put("RANKING_PROMOTION_ZONE", "Promotion to @%1");
    texts->Put("RANKING_DESCENT_ZONE", "Relegation to @%1");
    texts->Put("LEAGUE_WOOD", "Wood");
    texts->Put("LEAGUE_SILVER", "Silver");
    texts->Put("LEAGUE_GOLD", "Gold");
    return std::make_shared<Translation::DefaultTranslator>(texts);
}

// Wood (promotes 5, relegates nobody), Silver (5 and 5), Gold (promotes nobody, relegates 5).
inline std::vector<Leagues::Infrastructure::VantaLeagueConfig> RankingLadder() {
    using Leagues::Core::Domain::LeagueId;
    return {{LeagueId::Wood, 5, 0, "league_wood"},
            {LeagueId::Silver, 5, 5, "league_silver"},
            {LeagueId::Gold, 0, 5, "league_gold"}};
}

// The registry and the view cache as the ranking views need them, with the ranking templates in
// `world`; the leagues service starts in Silver.
class RankingWorld {
  public:
    using LeagueId = Leagues::Core::Domain::LeagueId;

    explicit RankingWorld(Scene::World& world) {
        using Application::DependencyManager;
        VantaDelivery::RegisterRankingTemplates(world, Norvale::Testing::ShippedAvatars());
        DependencyManager::RegisterInstance<Core::Services::SeasonalRankingGateway>(gateway);
        DependencyManager::Register<Core::Repositories::SeasonalRankingRepository,
                                    Infrastructure::InMemorySeasonalRankingRepository>();
        DependencyManager::Register<Core::Actions::RefreshSeasonalRanking>();
        DependencyManager::Register<Core::Actions::GetSeasonalRanking>();
        DependencyManager::RegisterInstance<Application::UserIdProvider>(account);
        DependencyManager::RegisterInstance<DisplayName::MaskDisplayName>(
            std::make_shared<LocalName>());
        DependencyManager::RegisterInstance<FeatureChecker::Domain::FeatureCheck>(features);
        DependencyManager::RegisterInstance<Facebook::SocialAvatarProvider>(
            std::make_shared<NoSocialPictures>());
        DependencyManager::RegisterInstance<Metrics::MetricsService>(metrics);
        DependencyManager::RegisterInstance<Translation::Translator>(RankingTranslator());
        DependencyManager::RegisterInstance<Leagues::Infrastructure::VantaLeaguesConfigs>(
            leaguesConfigs);
        DependencyManager::RegisterInstance<Application::ServerClockService>(serverClock);
        InLeague(LeagueId::Silver);
    }

    // The leagues service over a fresh repository whose current league is `league`.
    void InLeague(LeagueId league) {
        auto repository = std::make_shared<MemoryLeagueRepository>();
        repository->SetCurrent(league);
        leagues = std::make_shared<Leagues::Core::Services::LeaguesService>(
            repository, leaguesConfigs->GetLeagues(), leaguesConfigs->GetLeague(LeagueId::Wood),
            nullptr);
        Application::DependencyManager::RegisterInstance<Leagues::Core::Services::LeaguesService>(
            leagues);
    }

    Functional::Maybe::Maybe<SeasonalRankingPtr> Cached() const {
        return Application::DependencyManager::Resolve<Core::Actions::GetSeasonalRanking>()
            ->Execute();
    }
    // Fetches `ranking` into the cache; later fetches get it at once too.
    void Cache(const SeasonalRankingPtr& ranking) {
        gateway->AnswerAtOnce(ranking);
        Application::DependencyManager::Resolve<Core::Actions::RefreshSeasonalRanking>()
            ->Execute()
            .Subscribe([](const SeasonalRankingPtr&) {});
    }

    Engine::ScopedResourceStore resources{std::make_shared<Norvale::Host::FileResourceStore>()};
    Application::ScopedDependencyRegistry registry;
    Application::SharedUI::ViewProvider::ScopedViewCache views;
    std::shared_ptr<ScriptedRankingGateway> gateway = std::make_shared<ScriptedRankingGateway>();
    std::shared_ptr<Features::Testing::StoredAccount> account =
        std::make_shared<Features::Testing::StoredAccount>();
    std::shared_ptr<ScriptedFeatures> features = std::make_shared<ScriptedFeatures>();
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    std::shared_ptr<Leagues::Infrastructure::VantaLeaguesConfigs> leaguesConfigs =
        std::make_shared<Leagues::Infrastructure::VantaLeaguesConfigs>(RankingLadder());
    std::shared_ptr<Application::ServerClockService> serverClock =
        std::make_shared<Application::ServerClockService>();
    std::shared_ptr<Leagues::Core::Services::LeaguesService> leagues;
};

// A test's scene on the virtual clock with the views canvas, the ranking world and a started
// navigator (registered) over a "Home" view.
class RankingScene : public Norvale::Testing::NavigatorFixture, public RankingWorld {
  protected:
    RankingScene() : RankingWorld(host.World()) {
        navigator = StartInstant(MakeView("Home"));
        Application::DependencyManager::RegisterInstance<Navigator>(navigator);
    }

    std::shared_ptr<Navigator> navigator;
};

}  // namespace Norvale::Features::Ranking::Testing

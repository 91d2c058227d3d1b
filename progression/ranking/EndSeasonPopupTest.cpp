// The end-of-season popup on the virtual clock: the chest of each tier, the stages, the claim
// under the spinner and the league outcome with its events, over a scripted collect.

#include "app/features/Feature.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "economy/inventory/Core/Services/CoinsRewardsService.h"
#include "progression/ranking/Core/Actions/ClaimReward.h"
#include "progression/ranking/EndSeason/EndSeasonProvider.h"
#include "progression/ranking/EndSeason/EndSeasonTemplate.h"
#include "progression/ranking/EndSeason/VantaEndSeasonScreen.h"
#include "testing/LivesTestSupport.h"
#include "testing/LoggedErrors.h"
#include "testing/RankingTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Features::EndSeason {
namespace {

using Application::DependencyManager;
using Leagues::Core::Domain::League;
using Leagues::Core::Domain::LeagueId;
using Ranking::Core::Domain::RankingTier;
using Ranking::Core::Domain::Reward;
using Ranking::Core::Domain::Season;
using Ranking::Core::Domain::SeasonalRankingPtr;
using Ranking::Core::Domain::SeasonStatus;
using Ranking::Testing::RankingOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VantaDelivery::VantaEndSeasonScreen;

// The collect, answered when the test says.
class ScriptedCollect final : public Ranking::Core::Services::ClaimSeasonalRankingRewardGateway {
  public:
    // Counts calls, not subscriptions, and gives each call a new subject. An answer therefore
    // reaches only the latest claim.
    Reactive::Observable<Reactive::Unit> Claim() override {
        ++Requests;
        pending_ = std::make_shared<Reactive::Subject<Reactive::Unit>>();
        return pending_->AsObservable();
    }
    // A value and then the end, as from a request that answers once. A subject does not replay, so
    // the popup must already have subscribed: call this only after the click that starts the
    // claim.
    void Accept() {
        pending_->OnNext(Reactive::Unit{});
        pending_->OnCompleted();
    }
    // Ends without a value, as a reported failure does.
    void Refuse() { pending_->OnCompleted(); }
    int Requests = 0;

  private:
    // Null until the first Claim, so neither answer may be given before one.
    std::shared_ptr<Reactive::Subject<Reactive::Unit>> pending_;
};

// Takes the coins that the real CoinsRewardsService pays out. An empty list proves that nothing
// was paid, which a mere total would not tell apart from a payment of 0.
class RecordingDeposit final : public Inventory::Core::Actions::DepositCoins {
  public:
    void Execute(std::int64_t amount, const Functional::Maybe::Maybe<std::string>&) override {
        Deposited.push_back(amount);
    }
    std::vector<std::int64_t> Deposited;
};

// Both kinds of call go into one list, so their order shows as well as their number.
class RecordingBanners final : public Ads::BannerService {
  public:
    void Show(const std::string& space) override { Calls.push_back("Show " + space); }
    void Hide(const std::string& space) override { Calls.push_back("Hide " + space); }
    std::vector<std::string> Calls;
};

// The claim action and the coin service are real; the collect request, the deposit, the banners
// and the spinner are doubles. The base scene brings the navigator, the metrics, the feature set
// and the ranking cache.
class EndSeasonPopupTest : public Ranking::Testing::RankingScene {
  protected:
    EndSeasonPopupTest() {
        VantaDelivery::RegisterEndSeasonTemplate(host.World());
        DependencyManager::RegisterInstance<Application::ApplicationEventBus>(bus);
        DependencyManager::RegisterInstance<
            Ranking::Core::Services::ClaimSeasonalRankingRewardGateway>(collect);
        DependencyManager::RegisterInstance<Inventory::Core::Actions::DepositCoins>(deposit);
        DependencyManager::Register<Inventory::Core::Services::CoinsRewardsService>();
        DependencyManager::Register<Ranking::Core::Actions::ClaimReward>();
        DependencyManager::RegisterInstance<Ads::BannerService>(banners);
        DependencyManager::RegisterInstance<Application::SharedUI::LoaderView>(loader);
        // Leagues on and Silver are the defaults. A test that needs something else changes them
        // before its first Show, since the popup keeps the toggle it was made with.
        features->enabled.insert(FeatureChecker::Domain::Feature::Leagues);
        InLeagueOf(LeagueId::Silver);
    }

    // Wood promotes 5; Silver promotes and relegates 5; Gold, the top, also promotes 5.
    void InLeagueOf(LeagueId league) {
        // Each call sets the stored league and registers a new service over the same repository. A
        // popup made earlier may still hold the previous service, so a test that switches leagues
        // calls Discard between its cases.
        repository->SetCurrent(league);
        leagues = std::make_shared<Leagues::Core::Services::LeaguesService>(
            repository,
            std::vector<League>{League(LeagueId::Wood, 5, 0, 1), League(LeagueId::Silver, 5, 5, 2),
                                League(LeagueId::Gold, 5, 5, 3)},
            League(LeagueId::Wood, 5, 0, 1), bus);
        DependencyManager::RegisterInstance<Leagues::Core::Services::LeaguesService>(leagues);
    }

    // Caches `ranking` and pushes the popup.
    std::shared_ptr<VantaEndSeasonScreen> Show(const SeasonalRankingPtr& ranking) {
        // Null leaves the cache as it is and does not empty it. A case meant to run with no
        // ranking must therefore come before any case that caches one.
        if (ranking != nullptr) Cache(ranking);
        // The provider gives back the same popup until it is destroyed, so repeated calls show one
        // instance with new contents.
        const auto popup =
            std::dynamic_pointer_cast<VantaEndSeasonScreen>(EndSeasonProvider::View());
        EXPECT_NE(popup, nullptr);
        navigator->PushOverlayView(popup);
        return popup;
    }
    // The player's row at `place` of `rows`, every tier rewarded (Stone without boosters).
    static SeasonalRankingPtr Ranking(int rows, int place) {
        // Each reward is boosters first, then coins: {5, 300} shows as "x5" and "x300". The id 7
        // reappears in the collect event.
        const Season season(7, SeasonStatus::PendingCollect, {0, 0},
                            {{RankingTier::Gold, {5, 300}},
                             {RankingTier::Silver, {3, 150}},
                             {RankingTier::Bronze, {1, 50}},
                             {RankingTier::Stone, {0, 0}}});
        // Tiers go by quarters of the table: of 8 rows, 1 and 2 are Gold and 7 and 8 Stone. Points
        // are 10000 - 10 * place, so place 5 has 9950. Place 0 gives a table without the player.
        return RankingOf(rows, place, season);
    }

    // A missing name is reported with the name itself, so a renamed template part is easy to spot.
    std::shared_ptr<Scene::GameObject> Part(const VantaEndSeasonScreen& popup,
                                            const std::string& name) const {
        const auto found = Find(popup.GameObject()->Transform(), name);
        if (found == nullptr) ADD_FAILURE() << "no part " << name;
        return found;
    }
    // Searches depth first and returns the first match; the root itself is not compared. Activity
    // plays no part, so parts of hidden stages are found too.
    static std::shared_ptr<Scene::GameObject> Find(Scene::Transform& transform,
                                                   const std::string& name) {
        for (Scene::Transform* child : transform.Children()) {
            // The child is a plain reference owned by the scene, so the owning pointer is taken
            // from the object itself.
            if (child->GameObject().Name() == name) return child->GameObject().shared_from_this();
            if (auto found = Find(*child, name)) return found;
        }
        return nullptr;
    }
    // Asks about the whole chain of parents, so a part that is switched on inside a hidden stage
    // counts as not active.
    bool Active(const VantaEndSeasonScreen& popup, const std::string& name) const {
        return Part(popup, name)->ActiveInHierarchy();
    }
    // The stages shown, in the template's order.
    std::vector<std::string> Stages(const VantaEndSeasonScreen& popup) const {
        std::vector<std::string> shown;
        for (const char* stage :
             {"StageShow", "StageClaim", "StagePromotion", "StageRelegation", "StageRemain"}) {
            if (Active(popup, stage)) shown.emplace_back(stage);
        }
        return shown;
    }
    // Does not ask whether the button can be seen, which lets a test press Claim while the claim
    // stage is still hidden.
    void Click(const VantaEndSeasonScreen& popup, const std::string& name) const {
        Part(popup, name)->GetComponent<UI::Button>()->Click();
    }
    std::string Text(const VantaEndSeasonScreen& popup, const std::string& name) const {
        return Part(popup, name)->GetComponent<UI::Label>()->Text();
    }
    std::string Sprite(const VantaEndSeasonScreen& popup, const std::string& name) const {
        return Part(popup, name)->GetComponent<UI::Image>()->Sprite();
    }
    // Continue, then claim where the claim stage asks for it.
    void Collect(const VantaEndSeasonScreen& popup) const {
        // With boosters, Continue opens the claim stage and Claim sends the collect. Without them,
        // as for Stone, Continue has already sent it, and the check keeps Claim from being pressed
        // as well.
        Click(popup, "Continue");
        if (Active(popup, "StageClaim")) Click(popup, "Claim");
    }
    // The events but the showing's, with their properties.
    std::vector<std::string> ClaimEvents() const {
        std::vector<std::string> claimed;
        for (const auto& line : metrics->Lines()) {
            // The showing event has no properties, so its line is just its name and an exact
            // comparison is enough.
            if (line != "gpy_show_end_season_popup") claimed.push_back(line);
        }
        return claimed;
    }
    // Destroys the cached popup, so that the next showing makes it anew with a new presenter.
    void Discard(const std::shared_ptr<VantaEndSeasonScreen>& popup) {
        // The claim may already have closed the popup; dismissing without this check would take
        // away another view.
        if (navigator->CurrentView() == popup) navigator->DismissView();
        Scene::Destroy(*popup->GameObject());
        // One frame lets the destruction take effect before the next Show asks the provider for a
        // popup.
        host.RunFrames(1, 0.01f);
    }

    std::shared_ptr<Application::ApplicationEventBus> bus =
        std::make_shared<Application::VantaApplicationEventBus>();
    std::shared_ptr<ScriptedCollect> collect = std::make_shared<ScriptedCollect>();
    std::shared_ptr<RecordingDeposit> deposit = std::make_shared<RecordingDeposit>();
    std::shared_ptr<RecordingBanners> banners = std::make_shared<RecordingBanners>();
    std::shared_ptr<Lives::Testing::RecordingLoaderView> loader =
        std::make_shared<Lives::Testing::RecordingLoaderView>();
    std::shared_ptr<Ranking::Testing::MemoryLeagueRepository> repository =
        std::make_shared<Ranking::Testing::MemoryLeagueRepository>();
    // Collects the log output, which is how the last test recognises the "no ranking row or
    // reward" line.
    Norvale::Testing::LoggedLines lines;
};

TEST_F(EndSeasonPopupTest, EachTierShowsItsChestAndAmountsAndStoneHidesTheReward) {
    struct Case {
        int place;
        const char* chest;
        const char* boosters;
        const char* coins;
    };
    // Eight rows: two of each tier, Gold first.
    for (const Case& c : {Case{1, "Gold", "x5", "x300"}, Case{3, "Silver", "x3", "x150"},
                          Case{6, "Bronze", "x1", "x50"}}) {
        SCOPED_TRACE(c.chest);
        const auto popup = Show(Ranking(8, c.place));
        EXPECT_THAT(Stages(*popup), ElementsAre("StageShow"));
        EXPECT_TRUE(Active(*popup, "RewardSection"));
        // All three sprites are set when the popup is shown, the open chest included, though its
        // stage comes later.
        EXPECT_EQ(Sprite(*popup, "Chest"), std::string("Ranking/Chest") + c.chest + "Closed");
        EXPECT_EQ(Sprite(*popup, "ClosedChest"), std::string("Ranking/Chest") + c.chest + "Closed");
        EXPECT_EQ(Sprite(*popup, "OpenChest"), std::string("Ranking/Chest") + c.chest + "Open");
        EXPECT_EQ(Text(*popup, "Boosters"), c.boosters);
        EXPECT_EQ(Text(*popup, "Coins"), c.coins);
        // Dismissed but not discarded, so the next case reuses this popup and also proves that a
        // showing replaces the old chest and amounts.
        navigator->DismissView();
    }
    const auto popup = Show(Ranking(8, 8));
    // ActiveSelf, because the section itself must be switched off; a hidden parent would not do.
    EXPECT_FALSE(Part(*popup, "RewardSection")->ActiveSelf());
    // The amounts are filled in even though the section is hidden.
    EXPECT_EQ(Text(*popup, "Boosters"), "x0");
}

TEST_F(EndSeasonPopupTest, ContinueOpensTheClaimStageWhoseClaimRunsUnderTheSpinner) {
    // Place 5 of 50 is Gold, whose 5 boosters give the popup a claim stage.
    const auto popup = Show(Ranking(50, 5));
    Click(*popup, "Continue");
    EXPECT_THAT(Stages(*popup), ElementsAre("StageClaim"));
    // Moving to the claim stage sends nothing yet.
    EXPECT_EQ(collect->Requests, 0);

    Click(*popup, "Claim");
    Click(*popup, "Claim");  // a second tap while the first claim runs
    EXPECT_EQ(collect->Requests, 1);
    // A single Begin: the second tap neither sent a request nor raised the spinner again.
    EXPECT_THAT(loader->Calls, ElementsAre("Begin"));
    // Nothing is logged until the server has answered, so a claim still running leaves no trace in
    // the metrics.
    EXPECT_THAT(ClaimEvents(), IsEmpty());
    collect->Accept();
    EXPECT_THAT(loader->Calls, ElementsAre("Begin", "End"));
    EXPECT_THAT(deposit->Deposited, ElementsAre(300));
    // Silver promotes its first five places, and place 5 is the last of them.
    EXPECT_THAT(Stages(*popup), ElementsAre("StagePromotion"));

    // The league stage closes the popup.
    Click(*popup, "Close");
    EXPECT_NE(navigator->CurrentView(), popup);
}

TEST_F(EndSeasonPopupTest, ATierWithoutBoostersClaimsOnContinue) {
    // The last row is Stone with 0 boosters, so there is no claim stage to stop at and Continue
    // sends the collect itself.
    const auto popup = Show(Ranking(8, 8));
    Click(*popup, "Continue");
    EXPECT_EQ(collect->Requests, 1);
    collect->Accept();
    // Silver relegates the last five, here places 4 to 8, and below it lies Wood.
    EXPECT_THAT(Stages(*popup), ElementsAre("StageRelegation"));
    // The booster event is logged even for an amount of 0. The points are 10000 - 8 * 10 = 9920.
    EXPECT_THAT(ClaimEvents(), ElementsAre("gpy_collect_end_season season_id=7 tier=Stone "
                                           "points=9920 status=relegated new_league=Wood",
                                           "ecn_booster_earned amount=0 source=end_season_reward"));
}

TEST_F(EndSeasonPopupTest, TheClaimMovesTheLeagueByThePlaceAndLogsTheOutcome) {
    // The places sit on both sides of each limit. With 50 rows and five places each way, 5 is
    // promoted and 6 remains, while 45 remains and 46 is relegated. Tier and league outcome are
    // independent: places 5 and 6 are both Gold, yet only one moves up.
    struct Case {
        LeagueId league;
        int place;
        const char* stage;
        LeagueId after;
        const char* outcome;
        const char* boosters;
    };
    // Fifty rows: the player's place among them, its tier by quarters.
    const Case cases[] = {
        {LeagueId::Silver, 5, "StagePromotion", LeagueId::Gold,
         "tier=Gold points=9950 status=promoted new_league=Gold", "5"},
        {LeagueId::Silver, 6, "StageRemain", LeagueId::Silver,
         "tier=Gold points=9940 status=remains new_league=Silver", "5"},
        {LeagueId::Silver, 45, "StageRemain", LeagueId::Silver,
         "tier=Stone points=9550 status=remains new_league=Silver", "0"},
        {LeagueId::Silver, 46, "StageRelegation", LeagueId::Wood,
         "tier=Stone points=9540 status=relegated new_league=Wood", "0"},
        // At the top a promotion has nowhere to go.
        {LeagueId::Gold, 1, "StageRemain", LeagueId::Gold,
         "tier=Gold points=9990 status=remains new_league=Gold", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        InLeagueOf(c.league);
        // The metrics gather over all cases, so only the lines added after this point belong to
        // the current one.
        const std::size_t before = metrics->Events().size();
        const auto popup = Show(Ranking(50, c.place));
        Collect(*popup);
        collect->Accept();
        EXPECT_THAT(Stages(*popup), ElementsAre(c.stage));
        // The stage shown and the stored league are checked separately, since a popup could show a
        // promotion that was never saved.
        EXPECT_EQ(repository->current.Value(), c.after);
        const auto lines = metrics->Lines();
        // Iterators take a signed offset, hence the cast of the count.
        EXPECT_THAT(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(before),
                                             lines.end()),
                    ElementsAre("gpy_show_end_season_popup",
                                std::string("gpy_collect_end_season season_id=7 ") + c.outcome,
                                std::string("ecn_booster_earned amount=") + c.boosters +
                                    " source=end_season_reward"));
        // The next case registers a new LeaguesService, so it needs a popup made afresh to pick
        // that up.
        Discard(popup);
    }
}

TEST_F(EndSeasonPopupTest, TheLeagueRuleKeepsThePlaceReadWhenThePopupWasShown) {
    // Place 5 earns the promotion. Were the place read again at the claim, the table cached below
    // would put the player 30th and the league would stay Silver.
    const auto popup = Show(Ranking(50, 5));
    Click(*popup, "Continue");
    // The claim's refresh may bring another table; the promotion was earned on the shown one.
    Cache(Ranking(50, 30));
    Click(*popup, "Claim");
    collect->Accept();
    EXPECT_THAT(Stages(*popup), ElementsAre("StagePromotion"));
    EXPECT_EQ(repository->current.Value(), LeagueId::Gold);
}

TEST_F(EndSeasonPopupTest, WithLeaguesOffTheClaimClosesThePopupYetTheLeagueMoves) {
    // Cleared before Show, because the popup reads the toggle when it is made.
    features->enabled.clear();
    const auto popup = Show(Ranking(50, 5));
    Collect(*popup);
    collect->Accept();
    // Without a league stage to show, the popup closes as soon as the collect is accepted.
    EXPECT_NE(navigator->CurrentView(), popup);
    // The toggle governs only what is shown: the league is still moved and both events are still
    // logged.
    EXPECT_EQ(repository->current.Value(), LeagueId::Gold);
    EXPECT_THAT(ClaimEvents(), ElementsAre("gpy_collect_end_season season_id=7 tier=Gold "
                                           "points=9950 status=promoted new_league=Gold",
                                           "ecn_booster_earned amount=5 source=end_season_reward"));

    // The popup keeps the toggle it was made with.
    features->enabled.insert(FeatureChecker::Domain::Feature::Leagues);
    // The provider returns the popup from before, so `popup` is the view now on top. It still
    // closes after the claim although leagues are on again.
    navigator->PushOverlayView(EndSeasonProvider::View());
    Collect(*popup);
    collect->Accept();
    EXPECT_NE(navigator->CurrentView(), popup);
}

TEST_F(EndSeasonPopupTest, AClaimThatEndsWithoutAValueChangesNothing) {
    const auto popup = Show(Ranking(50, 5));
    Collect(*popup);
    collect->Refuse();
    // The spinner ends with the stream, not with a value; otherwise a refused claim would leave it
    // up.
    EXPECT_THAT(loader->Calls, ElementsAre("Begin", "End"));
    // Back on the claim stage, with no coins paid, no event logged and the league as it was.
    EXPECT_THAT(Stages(*popup), ElementsAre("StageClaim"));
    EXPECT_EQ(repository->current.Value(), LeagueId::Silver);
    EXPECT_THAT(ClaimEvents(), IsEmpty());
    EXPECT_THAT(deposit->Deposited, IsEmpty());

    // The player may try again.
    Click(*popup, "Claim");
    collect->Accept();
    EXPECT_THAT(Stages(*popup), ElementsAre("StagePromotion"));
}

TEST_F(EndSeasonPopupTest, EveryShowingLogsItselfAndHidesTheBannerAlsoWithoutARow) {
    Show(Ranking(8, 1));
    navigator->DismissView();
    // Place 0 leaves the player out of the table. There is nothing to collect, yet the showing
    // counts and the banner has to go.
    Show(Ranking(8, 0));
    EXPECT_THAT(metrics->Names(),
                ElementsAre("gpy_show_end_season_popup", "gpy_show_end_season_popup"));
    EXPECT_THAT(banners->Calls, ElementsAre("Hide dashboard_banner", "Hide dashboard_banner"));
}

TEST_F(EndSeasonPopupTest, WithNothingToCollectContinueClosesThePopupAndClaimDoesNothing) {
    // No ranking cached; the player not in it; a tier the season gives no reward for.
    const SeasonalRankingPtr nothing[] = {nullptr, Ranking(8, 0),
                                          RankingOf(8, 8, Ranking::Testing::SeasonEndingAt(0))};
    // The null case must stay first: Show does not empty the cache, so after another case it would
    // run with that ranking.
    for (const auto& ranking : nothing) {
        // Cleared each round, so that the line searched for below must have been logged in this
        // one.
        lines.Clear();
        const auto popup = Show(ranking);
        EXPECT_THAT(Stages(*popup), ElementsAre("StageShow"));
        // The claim stage is hidden here. The button is pressed all the same, to prove that the
        // handler does nothing without a reward.
        Click(*popup, "Claim");
        EXPECT_EQ(collect->Requests, 0);
        Click(*popup, "Continue");
        EXPECT_EQ(collect->Requests, 0);
        // Continue would otherwise open the claim stage or send the collect; with nothing to
        // collect it just closes the popup.
        EXPECT_NE(navigator->CurrentView(), popup);
        const auto logged = lines.Lines();
        EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const std::string& line) {
            return line.find("End of season: no ranking row or reward") != std::string::npos;
        }));
    }
    EXPECT_THAT(ClaimEvents(), IsEmpty());
}

}  // namespace
}  // namespace Norvale::Features::EndSeason

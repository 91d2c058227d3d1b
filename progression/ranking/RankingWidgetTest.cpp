/*
 * Tests the ranking list at two levels. The presenter alone writes to a recording list, which
 * shows the exact order of clear, rows, separators, height and scroll, and when a cached or
 * fetched ranking fills it. The real list then runs in a scene, where child order, colours,
 * content height and scroll position over time are read back. `ScrollTarget` links the two as a
 * pure function with its own table. Replies are scripted, so a test chooses whether they come
 * during the request or later.
 */
#include "platform_if/graphics/Textures.h"
#include "platform_if/ui/RawImage.h"
#include "progression/leagues/Core/Domain/LeagueId.h"
#include "progression/ranking/Presentation/RankingWidgetPresenter.h"
#include "progression/ranking/VantaDelivery/RankingTemplates.h"
#include "progression/ranking/VantaDelivery/Widgets/RankingItemView.h"
#include "progression/ranking/VantaDelivery/Widgets/RankingMarker.h"
#include "progression/ranking/VantaDelivery/Widgets/VantaRankingWidget.h"
#include "testing/RankingTestSupport.h"
#include "testing/ShippedAvatars.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Norvale::Features::Ranking {
namespace {

using Leagues::Core::Domain::League;
using Leagues::Core::Domain::LeagueId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::RankingOf;
using VantaDelivery::Widgets::RankingItemView;
using VantaDelivery::Widgets::RankingMarker;
using VantaDelivery::Widgets::VantaRankingWidget;

// What the presenter asked of its list, one line per call.
class RecordingList final : public Presentation::RankingWidget {
  public:
    // Marks the current player's row with a star. The reward is left out of the line, so these
    // tests say nothing about it; the scene tests cover it.
    void Add(const Core::Domain::RankingPosition& position,
             const Functional::Maybe::Maybe<Core::Domain::Reward>&, bool isCurrentPlayer) override {
        calls.push_back("row " + std::to_string(position.Position()) + " " +
                        position.User().DisplayName() + (isCurrentPlayer ? " *" : ""));
    }
    void Clear() override { calls.push_back("clear"); }
    void ScrollToPlayer(const Application::UserId& user, bool smooth) override {
        calls.push_back("scroll " + user.ToString() + (smooth ? " smooth" : ""));
    }
    void AddLeaguePromoteSeparator(const League& next) override {
        calls.push_back("promote " + Leagues::Core::Domain::ToString(next.LeagueId()));
    }
    void AddLeagueDescentSeparator(const League& previous) override {
        calls.push_back("descent " + Leagues::Core::Domain::ToString(previous.LeagueId()));
    }
    void FixContentHeight() override { calls.push_back("height"); }

    // Each separator after the number of rows before it: "5 promote Gold".
    std::vector<std::string> Separators() const {
        std::vector<std::string> separators;
        int rows = 0;
        for (const auto& call : calls) {
            // Finding the text at index 0 is a prefix test, so a name that contains "row " further
            // on is not counted.
            if (call.rfind("row ", 0) == 0) ++rows;
            if (call.rfind("promote", 0) == 0 || call.rfind("descent", 0) == 0) {
                separators.push_back(std::to_string(rows) + " " + call);
            }
        }
        return separators;
    }

    std::vector<std::string> calls;
};

// The presenter's collaborators, kept together so that a test can change the cache, the account or
// the replies after the presenter is made. It must outlive the presenter, which is given the list
// by reference.
struct FillParts {
    std::shared_ptr<RecordingList> list = std::make_shared<RecordingList>();
    std::shared_ptr<Testing::ScriptedRankingGateway> gateway =
        std::make_shared<Testing::ScriptedRankingGateway>();
    std::shared_ptr<Infrastructure::InMemorySeasonalRankingRepository> cache =
        std::make_shared<Infrastructure::InMemorySeasonalRankingRepository>();
    std::shared_ptr<Features::Testing::StoredAccount> account =
        std::make_shared<Features::Testing::StoredAccount>();

    std::shared_ptr<Presentation::RankingWidgetPresenter> Presenter(std::vector<League> ladder,
                                                                    LeagueId current,
                                                                    bool refreshOnShow = false) {
        // The current league is set in the repository before the service and the presenter are
        // made from it. The ladder must not be empty, since `front` is taken from it.
        auto repository = std::make_shared<Testing::MemoryLeagueRepository>();
        repository->SetCurrent(current);
        auto leagues = std::make_shared<Leagues::Core::Services::LeaguesService>(
            repository, ladder, ladder.front(), nullptr);
        return std::make_shared<Presentation::RankingWidgetPresenter>(
            *list, std::make_shared<Core::Actions::GetSeasonalRanking>(cache),
            std::make_shared<Core::Actions::RefreshSeasonalRanking>(gateway, cache), account,
            std::make_shared<Testing::LocalName>(), leagues, refreshOnShow);
    }
};

// The promotion line comes after the league's top count, the relegation line before its bottom
// count. With 30 rows and 5 and 5 they fall after rows 5 and 30 - 5 = 25.
TEST(RankingWidgetPresenterTest, SeparatorsCountRowsFromTheLeagueReadOncePerPass) {
    // Wood and Gold are fixed as the two ends; only Silver's promotion and relegation counts vary.
    // Wood has no league below and Gold none above, which gives the cases with one separator.
    const auto ladder = [](int middleTop, int middleBottom) {
        return std::vector<League>{League(LeagueId::Wood, 5, 0, 0),
                                   League(LeagueId::Silver, middleTop, middleBottom, 1),
                                   League(LeagueId::Gold, 0, 5, 2)};
    };
    struct Case {
        const char* name;
        std::vector<League> ladder;
        LeagueId current;
        int rows;
        std::vector<std::string> separators;
    };
    // A promotion count of 0 drops its line, whereas a relegation count of 0 puts it after the
    // last row, 30 - 0 = 30. With 10 rows both fall after row 5. With 4 rows neither position is
    // reached, as 4 - 5 is below zero and row 5 does not exist.
    const std::vector<Case> cases = {
        {"middle league",
         ladder(5, 5),
         LeagueId::Silver,
         30,
         {"5 promote Gold", "25 descent Wood"}},
        {"top league: no promotion", ladder(5, 5), LeagueId::Gold, 30, {"25 descent Silver"}},
        {"bottom league: no descent", ladder(5, 5), LeagueId::Wood, 30, {"5 promote Silver"}},
        {"nobody promoted", ladder(0, 5), LeagueId::Silver, 30, {"25 descent Wood"}},
        {"nobody relegated: after the last row",
         ladder(5, 0),
         LeagueId::Silver,
         30,
         {"5 promote Gold", "30 descent Wood"}},
        {"both after one row: promotion first",
         ladder(5, 5),
         LeagueId::Silver,
         10,
         {"5 promote Gold", "5 descent Wood"}},
        {"fewer rows than either zone", ladder(5, 5), LeagueId::Silver, 4, {}},
        {"no rows", ladder(5, 5), LeagueId::Silver, 0, {}},
    };
    for (const auto& test : cases) {
        // New parts for each case, so that no calls are carried over from the one before.
        FillParts parts;
        parts.Presenter(test.ladder, test.current)->Fill(*RankingOf(test.rows));
        EXPECT_EQ(parts.list->Separators(), test.separators) << test.name;
    }
}

// The player's row shows the local name instead of the one in the ranking, and the scroll is asked
// for last, once all rows and the height are in place.
TEST(RankingWidgetPresenterTest, AFillClearsMasksThePlayerAndScrollsToThem) {
    FillParts parts;
    // A single league without zones gives no separators, which leaves just the row calls in the
    // log.
    const auto presenter = parts.Presenter({League(LeagueId::Wood, 0, 0, 0)}, LeagueId::Wood);
    presenter->Fill(*RankingOf(3, 2));
    EXPECT_THAT(parts.list->calls, ElementsAre("clear", "row 1 Racer 1", "row 2 Me (local) *",
                                               "row 3 Racer 3", "height", "scroll 42 smooth"));

    // Signed out: the user id 0 matches no row.
    parts.account->id.reset();
    parts.list->calls.clear();
    presenter->Fill(*RankingOf(2, 2));
    EXPECT_THAT(parts.list->calls, ElementsAre("clear", "row 1 Racer 1", "row 2 Racer 2", "height",
                                               "scroll 0 smooth"));
}

// By default an enabling reads the cache and sends nothing; with the refresh flag it fetches
// instead.
TEST(RankingWidgetPresenterTest, EnablingFillsFromTheCacheOrFromANewFetch) {
    const std::vector<League> ladder = {League(LeagueId::Wood, 0, 0, 0)};
    FillParts cached;
    const auto fromCache = cached.Presenter(ladder, LeagueId::Wood);
    fromCache->Present();
    EXPECT_THAT(cached.list->calls, IsEmpty());  // nothing cached: the list stays as it was
    cached.cache->Put(RankingOf(1));
    fromCache->Present();
    // Clear, one row, height and scroll make four calls.
    EXPECT_EQ(cached.list->calls.size(), 4u);
    EXPECT_EQ(cached.gateway->Requests(), 0);

    FillParts fetched;
    const auto onShow = fetched.Presenter(ladder, LeagueId::Wood, true);
    fetched.gateway->AnswerOnReply();
    onShow->Present();
    // Stands for the disabling of the list while the request is still pending.
    onShow->Clear();
    EXPECT_EQ(fetched.gateway->Requests(), 1);
    EXPECT_THAT(fetched.list->calls, ElementsAre("clear"));
    // A reply after the list was disabled still fills it, and is cached.
    fetched.gateway->Reply(RankingOf(1));
    // The earlier clear plus the four calls of a one-row fill.
    EXPECT_EQ(fetched.list->calls.size(), 5u);
    EXPECT_TRUE(fetched.cache->Get().HasValue());
}

// The update is lazy: calling it sends nothing, and each subscription sends its own request. Its
// value comes only after the list is filled, so whoever waits for it can rely on the new rows.
TEST(RankingWidgetPresenterTest, UpdatePlayerPositionFetchesFillsThenYieldsOnce) {
    FillParts parts;
    const auto presenter = parts.Presenter({League(LeagueId::Wood, 0, 0, 0)}, LeagueId::Wood);
    parts.gateway->AnswerOnReply();
    const auto update = presenter->UpdatePlayerPosition();
    EXPECT_EQ(parts.gateway->Requests(), 0);

    std::vector<std::string> seen;
    bool completed = false;
    auto subscription = update.Subscribe(
        [&](Reactive::Unit) {
            // Records how many list calls were made before the value arrived: clear, two rows,
            // height and scroll make five.
            seen.push_back("unit after " + std::to_string(parts.list->calls.size()));
        },
        [](std::exception_ptr) { FAIL(); }, [&] { completed = true; });
    EXPECT_EQ(parts.gateway->Requests(), 1);
    parts.gateway->Reply(RankingOf(2, 1));
    EXPECT_THAT(seen, ElementsAre("unit after 5"));
    EXPECT_TRUE(completed);

    // A failed fetch ends without a value and leaves the list alone.
    seen.clear();
    completed = false;
    parts.list->calls.clear();
    // Subscribes to the same observable again, which starts a second fetch. Its failure reaches
    // the subscriber as a plain completion, not as an error.
    auto failed = update.Subscribe([&](Reactive::Unit) { seen.push_back("unit"); },
                                   [](std::exception_ptr) { FAIL(); }, [&] { completed = true; });
    parts.gateway->Fail();
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_TRUE(completed);
    EXPECT_THAT(parts.list->calls, IsEmpty());
}

// The offset that centres a row is its top less half the view plus half a row: for 80 and 600 that
// is 9 * 80 - (300 - 40) = 460. It is raised to 0 first and then capped at half a row plus all
// rows less the view, so a short list gives 40 + 400 - 600 = -160.
TEST(RankingListScrollTest, TheTargetCentresThePlayerWithinTheListsBounds) {
    struct Case {
        float rowHeight, viewHeight;
        // `before` is the number of children above the player's row and `children` counts all of
        // them, separators included.
        std::size_t before, children;
        float target;
    };
    const Case cases[] = {
        {80, 600, 9, 30, 460},    // centred: 720 - 260
        {80, 600, 0, 30, 0},      // never above the top
        {80, 600, 4, 30, 60},     // 320 - 260
        {80, 600, 30, 30, 1840},  // no player row: k = c, bounded by 40 + 2400 - 600
        {80, 600, 0, 5, -160},    // a short list: the lower bound wins, whatever k is
        {80, 600, 3, 5, -160},
        {100, 500, 10, 12, 750},  // 800 centred, bounded by 50 + 1200 - 500
    };
    for (const auto& test : cases) {
        EXPECT_FLOAT_EQ(VantaRankingWidget::ScrollTarget(test.rowHeight, test.viewHeight,
                                                         test.before, test.children),
                        test.target)
            << test.before << " of " << test.children;
    }
}

// Every texture name it is asked for; it has none.
class AskedTextures final : public Engine::ITextureStore {
  public:
    // Called from worker threads, hence the lock. The method is const, so the record it keeps and
    // its mutex are mutable.
    Engine::Texture2DPtr Load(std::string_view name) const override {
        const std::lock_guard lock(mutex_);
        asked_.emplace_back(name);
        return nullptr;
    }
    // Returns a copy made under the lock, so the caller can read it while loads are still adding
    // names.
    std::vector<std::string> Asked() const {
        const std::lock_guard lock(mutex_);
        return asked_;
    }

  private:
    mutable std::mutex mutex_;
    mutable std::vector<std::string> asked_;
};

// Reads the list through its content object, where rows and separators are siblings: an index
// counts both.
class RankingListTest : public Testing::RankingScene {
  protected:
    // A list as the templates make it, under the views canvas, enabled at once.
    std::shared_ptr<VantaRankingWidget> MakeList(bool refreshOnShow) {
        // The two kinds get different template names, so that one is not registered over the
        // other.
        const std::string name = refreshOnShow ? "ListOnShow" : "ListFromCache";
        host.World().RegisterTemplate(name, [refreshOnShow, name](Scene::World& world) {
            auto root = world.CreateUIObject(name);
            VantaDelivery::AddRankingList(world, *root, refreshOnShow);
            return root;
        });
        // Searches inactive children too, so the list is found whatever its state.
        return host.World()
            .Instantiate(name, &canvas->Transform())
            ->GetComponentInChildren<VantaRankingWidget>(true);
    }
    static Scene::Transform& Content(const VantaRankingWidget& list) {
        return list.ItemsContainer()->Transform();
    }
    // Throws when the child is a separator, so a wrong index ends the test with a message instead
    // of a null access.
    static std::shared_ptr<RankingItemView> Row(const VantaRankingWidget& list, std::size_t index) {
        auto row = Content(list).GetChild(index).GameObject().GetComponent<RankingItemView>();
        if (row == nullptr) throw std::logic_error("no row at " + std::to_string(index));
        return row;
    }
    // Reports a child that is not a marker without stopping, then reads its label; the index is
    // printed to tell the calls apart.
    static std::string MarkerText(const VantaRankingWidget& list, std::size_t index) {
        const auto& object = Content(list).GetChild(index).GameObject();
        EXPECT_NE(object.GetComponent<RankingMarker>(), nullptr) << index;
        return object.GetComponentInChildren<UI::Label>(true)->Text();
    }
    // Seconds of 10 ms frames.
    void Run(float seconds) { host.RunFrames(static_cast<int>(seconds * 100.0f + 0.5f), 0.01f); }
};

TEST_F(RankingListTest, AFillDrawsRowsBetweenSeparatorsFixesTheHeightAndScrollsToThePlayer) {
    // Cached before the list is made, because the list fills from the cache as soon as it is
    // enabled.
    Cache(RankingOf(30, 10));
    const auto list = MakeList(false);
    // 30 rows and 2 markers. Rows 1 to 5 take indices 0 to 4, the promotion marker 5, rows 6 to 25
    // the indices 6 to 25, the relegation marker 26 and rows 26 to 30 the last five.
    ASSERT_EQ(Content(*list).ChildCount(), 32u);
    EXPECT_EQ(MarkerText(*list, 5), "Promotion to Gold");
    EXPECT_EQ(MarkerText(*list, 26), "Relegation to Wood");
    EXPECT_EQ(Row(*list, 0)->GetParts().PositionNumber->Text(), "1");
    EXPECT_EQ(Row(*list, 31)->GetParts().UserName->Text(), "Racer 30");
    EXPECT_FALSE(list->EmptyMessage()->ActiveSelf());

    // The player's own row: the local name, the player's colour, never a made-up picture.
    const auto player = Row(*list, 10);
    EXPECT_TRUE(player->IsUser(Application::UserId(Testing::PlayerId)));
    EXPECT_EQ(player->GetParts().UserName->Text(), Testing::LocalName::Name);
    EXPECT_EQ(player->GetParts().PositionNumber->Text(), "10");
    EXPECT_EQ(player->GetParts().Points->Text(), "9900");
    EXPECT_EQ(player->GetParts().Background->Color(), player->GetParts().PlayerBackgroundColor);
    EXPECT_EQ(Row(*list, 9)->GetParts().Background->Color(),
              Row(*list, 9)->GetParts().RegularBackgroundColor);
    // The toggle is read once for the list, not once per other player's row.
    EXPECT_EQ(features->asked, 1);

    // One height per child, markers included, plus one more: 80 + 80 * 32 = 2640.
    EXPECT_FLOAT_EQ(list->ItemsContainer()->GetRectTransform()->SizeDelta().y, 80.0f + 80.0f * 32);

    // A frame later the scroll starts; it ends 2 s on at the player's place (k = 10).
    const float target = VantaRankingWidget::ScrollTarget(80, 600, 10, 32);
    EXPECT_FLOAT_EQ(target, 540.0f);
    EXPECT_FLOAT_EQ(Content(*list).LocalPosition().y, 0.0f);
    host.RunFrames(1, 0.01f);
    EXPECT_LT(Content(*list).LocalPosition().y, 5.0f);
    // Halfway through the 2 s the content is near half the distance; the tolerance covers the
    // frame by which the start is delayed. A further 1.1 s runs past the end, where the target is
    // met exactly.
    Run(1.0f);
    EXPECT_NEAR(Content(*list).LocalPosition().y, target / 2, 10.0f);
    Run(1.1f);
    EXPECT_FLOAT_EQ(Content(*list).LocalPosition().y, target);
}

// A scroll left running would move the emptied content, or fight with the one started by the next
// fill.
TEST_F(RankingListTest, DisablingEmptiesTheListAndStopsTheScroll) {
    Cache(RankingOf(30, 20));
    const auto list = MakeList(false);
    // Stops a quarter of the way into the scroll, so that there is still movement to halt.
    Run(0.5f);
    list->GameObject()->SetActive(false);
    EXPECT_EQ(Content(*list).ChildCount(), 0u);
    const float stopped = Content(*list).LocalPosition().y;
    EXPECT_GT(stopped, 0.0f);
    // Longer than a whole scroll, so one that had gone on would show.
    Run(3.0f);
    EXPECT_FLOAT_EQ(Content(*list).LocalPosition().y, stopped);

    // Enabled again, it fills afresh in the same frame it was cleared.
    list->GameObject()->SetActive(false);
    list->GameObject()->SetActive(true);
    EXPECT_EQ(Content(*list).ChildCount(), 32u);
    EXPECT_FLOAT_EQ(list->ItemsContainer()->GetRectTransform()->SizeDelta().y, 80.0f + 80.0f * 32);
}

// A missing ranking and one without rows look the same: the empty message is on, the height is
// untouched and no scroll starts.
TEST_F(RankingListTest, WithoutARankingOrWithoutRowsTheListIsLeftAsItWas) {
    const auto list = MakeList(false);
    EXPECT_EQ(Content(*list).ChildCount(), 0u);
    EXPECT_TRUE(list->EmptyMessage()->ActiveSelf());
    EXPECT_EQ(gateway->Requests(), 0);

    Cache(RankingOf(0));
    list->GameObject()->SetActive(false);
    list->GameObject()->SetActive(true);
    // Waits longer than a scroll takes, so a late start would be noticed.
    Run(2.5f);
    EXPECT_EQ(Content(*list).ChildCount(), 0u);
    EXPECT_TRUE(list->EmptyMessage()->ActiveSelf());
    EXPECT_FLOAT_EQ(list->ItemsContainer()->GetRectTransform()->SizeDelta().y, 0.0f);
    EXPECT_FLOAT_EQ(Content(*list).LocalPosition().y, 0.0f);
}

// The updater taken from the list lets another screen ask for a new position, which refetches and
// redraws the same list.
TEST_F(RankingListTest, ARefreshingListFetchesOnEveryShowAndTheRaceScreenCanMoveIt) {
    gateway->AnswerOnReply();
    const auto list = MakeList(true);
    EXPECT_EQ(gateway->Requests(), 1);
    gateway->Reply(RankingOf(8, 8));
    // Eight rows and two markers. The zones overlap here: relegation comes after 8 - 5 = 3 rows,
    // before promotion after 5.
    EXPECT_EQ(Content(*list).ChildCount(), 10u);

    const auto updater = list->GetRankingPositionUpdater();
    ASSERT_NE(updater, nullptr);
    int units = 0;
    auto subscription = updater->UpdatePlayerPosition().Subscribe([&](Reactive::Unit) { ++units; });
    // The player is now third, at index 2: the first marker comes only after the third row, so it
    // does not shift them.
    gateway->Reply(RankingOf(8, 3));
    EXPECT_EQ(units, 1);
    EXPECT_TRUE(Row(*list, 2)->IsUser(Application::UserId(Testing::PlayerId)));
    EXPECT_TRUE(Cached().HasValue());
}

// Other players' ids are 1000 plus their position, so the seven rows below the player run from
// 1002 to 1008.
TEST_F(RankingListTest, RowsCarryTheirTiersRewardAndMadeUpPicturesOnlyWhenToggled) {
    // Shared with the loads still running on worker threads when the test ends.
    const auto store = std::make_shared<AskedTextures>();
    const AskedTextures& textures = *store;
    // Installed before the list is made, so that each load goes through the recording store.
    Engine::ScopedTextureStore scoped(store);
    InLeague(LeagueId::Wood);
    Cache(RankingOf(8, 1));
    const auto list = MakeList(false);

    // Rows 7 and 8 are Stone, which has no reward: the trigger keeps the template's.
    const auto gold = Row(*list, 0)->GetParts().TooltipTrigger;
    EXPECT_EQ(gold->Reward().Value(), (Core::Domain::Reward{5, 300}));
    EXPECT_EQ(gold->Direction(), Application::SharedUI::TooltipDirection::Down);
    const auto stone = Row(*list, 8)->GetParts().TooltipTrigger;
    EXPECT_TRUE(stone->Reward().IsNothing());
    EXPECT_EQ(stone->Direction(), Application::SharedUI::TooltipDirection::Up);
    host.RunFrames(5, 0.01f);
    EXPECT_THAT(textures.Asked(), IsEmpty());
    // Without a social id, every row shows the shipped default picture of its player.
    int shown = 0;
    // Walks all children, since markers sit among the rows, and skips those without a row view.
    for (const auto* child : Content(*list).Children()) {
        const auto item = child->GameObject().GetComponent<RankingItemView>();
        if (item == nullptr) continue;
        for (std::int64_t id = 1002; id <= 1008; ++id) {
            if (!item->IsUser(Application::UserId(id))) continue;
            ++shown;
            EXPECT_EQ(
                item->GetParts().Avatar->GameObject()->GetComponent<UI::RawImage>()->Texture(),
                Norvale::Testing::ShippedAvatarName(id));
        }
    }
    EXPECT_EQ(shown, 7);

    // The toggle is read again on the next fill, so the list has to be disabled and enabled to
    // pick it up.
    features->enabled.insert("FakeAvatarsInRanking");
    features->asked = 0;
    list->GameObject()->SetActive(false);
    list->GameObject()->SetActive(true);
    // Once for the whole list, not once (with its log line) per row.
    EXPECT_EQ(features->asked, 1);
    std::vector<std::string> expected;
    for (std::int64_t id = 1002; id <= 1008; ++id) {
        // Uses the widget's own rule for who gets a picture and which one, so the test checks the
        // names requested and not the rule.
        if (Application::SharedUI::VantaUserAvatarWidget::UsesFakeAvatar(id)) {
            expected.push_back(
                "FakeUsers/" +
                std::to_string(Application::SharedUI::VantaUserAvatarWidget::FakeAvatarNumber(id)));
        }
    }
    // If none of the ids called for such a picture, an empty list would equal an empty list and
    // the test would prove nothing.
    ASSERT_FALSE(expected.empty());
    // The pictures load on worker threads: wait for them on the wall clock, for at most 5 s.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The size is enough to end the wait, and the full comparison follows below. Frames are run
    // meanwhile so that the scene can go on working.
    while (textures.Asked().size() < expected.size() &&
           std::chrono::steady_clock::now() < deadline) {
        host.RunFrames(1, 0.01f);
        std::this_thread::yield();
    }
    auto asked = textures.Asked();
    // The threads may ask in any order, so both lists are sorted before they are compared.
    std::sort(asked.begin(), asked.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(asked, expected);
}

// An unknown league leaves the label as it was instead of blanking it. Silver is set first, so
// that the text kept is one the marker wrote and not the template's.
TEST_F(RankingListTest, AMarkerForALeagueTheTableLacksKeepsItsText) {
    const auto marker = host.World().Instantiate<RankingMarker>(
        VantaDelivery::PromoteMarkerTemplate, &canvas->Transform());
    const auto label = marker->GameObject()->GetComponentInChildren<UI::Label>(true);
    marker->SetLeague(LeagueId::Silver);
    EXPECT_EQ(label->Text(), "Promotion to Silver");
    marker->SetLeague(LeagueId::Genius);
    EXPECT_EQ(label->Text(), "Promotion to Silver");
}

}  // namespace
}  // namespace Norvale::Features::Ranking

/*
 * Checks the cache through its streams: merging, lazy subscription, the stored text, reloading,
 * unreadable texts and a failing store. The fixture supplies a frame loop and a SQLite preferences
 * store in a temporary directory, and its Run helper steps frames until a stream ends, which lets
 * a Put queued for the main thread get done. Reloading is tested by making a second cache over the
 * same store. The failing write uses an in-memory store instead, because it needs one that can
 * refuse.
 */
#include "core/json/JsonExceptions.h"
#include "host/loop/ScopedFrameLoop.h"
#include "host/prefs/SqlitePreferences.h"
#include "platform/missions/MissionExtensions.h"
#include "platform/missions/PlayerPrefsMissionsCache.h"
#include "platform_if/prefs/Preferences.h"
#include "testing/LoggedErrors.h"
#include "testing/MissionsTestSupport.h"
#include "testing/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace Norvale::Platform::Missions::Infrastructure {
namespace {

using Domain::Mission;
using Domain::MissionList;
using Domain::Status;
using Testing::Missions::Describe;
using Testing::Missions::Observe;
using Testing::Missions::Outcome;

// Builds a mission whose values exercise the encoding: quotes in the description, a non-ASCII tag,
// an empty parameter value and a start time with a fraction of a second. Equal arguments give
// equal contents, so tests can build the expected mission again. IsDisposable is false for WAITING
// and true for other statuses, so a list that mixes them carries both values.
Mission Make(const std::string& id, Status status = Status::ACTIVE, std::int32_t progress = 0) {
    auto definition = std::make_shared<const Domain::Definition>(
        "def-" + id, "Win", "Win \"3\" races",
        std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"daily", "é"}),
        std::make_shared<const std::vector<Domain::Reward>>(
            std::vector<Domain::Reward>{{"coins", 100}, {"booster", 1}}),
        3600, status != Status::WAITING,
        Domain::Task("race_won",
                     std::make_shared<const Parameters>(Parameters{{"Track", "2"}, {"mode", ""}}),
                     3));
    return Mission(
        id, std::move(definition), status, progress,
        System::DateTime(2026, 3, 1, 10, 0, 0, System::DateTimeKind::Utc).AddMilliseconds(250));
}

// Missions compare their lists by identity, so a loaded copy is compared by what it holds.
std::vector<std::string> Texts(const MissionList& missions) {
    std::vector<std::string> texts;
    for (const auto& mission : missions) texts.push_back(MissionExtensions::ToJson(mission));
    return texts;
}

// A store that keeps values in memory and can refuse writes.
class MemoryPreferences final : public Engine::IPreferences {
  public:
    // The cache stores nothing but a string, so the number setters drop their value and the
    // getters hand back the default.
    void SetInt(std::string_view, std::int32_t) override {}
    void SetFloat(std::string_view, float) override {}
    void SetString(std::string_view key, std::string_view value) override {
        // Throws before texts is touched, so a refused write leaves no key behind.
        if (refuse) throw System::InvalidOperationException("disk full");
        texts[std::string(key)] = std::string(value);
    }
    std::int32_t GetInt(std::string_view, std::int32_t defaultValue) const override {
        return defaultValue;
    }
    float GetFloat(std::string_view, float defaultValue) const override { return defaultValue; }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        const auto found = texts.find(std::string(key));
        return found == texts.end() ? std::string(defaultValue) : found->second;
    }
    bool HasKey(std::string_view key) const override { return texts.contains(std::string(key)); }
    void DeleteKey(std::string_view key) override { texts.erase(std::string(key)); }
    void DeleteAll() override { texts.clear(); }
    void Save() override {}

    std::map<std::string, std::string> texts;
    bool refuse = false;
};

class PlayerPrefsMissionsCacheTest : public testing::Test {
  protected:
    // Subscribes, then steps at most 10 frames of 16 ms and stops as soon as the stream ends. A
    // stream that does not end therefore fails the test instead of hanging it.
    template <class T>
    std::shared_ptr<Outcome<T>> Run(const Reactive::Observable<T>& stream) {
        Reactive::DisposablePtr subscription;
        auto outcome = Observe(stream, subscription);
        for (int frame = 0; frame < 10 && !outcome->Ended(); ++frame) {
            host_->RunFrames(1, std::chrono::milliseconds(16));
        }
        EXPECT_TRUE(outcome->Ended());
        return outcome;
    }

    // Turns a stream without a value into an empty list, so that tests can compare lists directly.
    MissionList Get(PlayerPrefsMissionsCache& cache, const std::string& userId) {
        const auto outcome = Run(cache.Get(userId));
        EXPECT_LE(outcome->values.size(), 1u);
        return outcome->values.empty() ? MissionList{} : outcome->values[0];
    }

    // A failed ASSERT leaves this helper only, and the calling test goes on. The thread check
    // works because the frames, and so the queued write, run on the test's own thread.
    void Put(PlayerPrefsMissionsCache& cache, const std::string& userId,
             const MissionList& missions) {
        const auto outcome = Run(cache.Put(userId, missions));
        ASSERT_TRUE(outcome->completed) << Describe(outcome->error);
        EXPECT_EQ(outcome->values.size(), 1u);
        EXPECT_EQ(outcome->thread, std::this_thread::get_id());
    }

    Host::ScopedFrameLoop host_;
    // Declared before store_, whose database file lies in this directory. Members are destroyed in
    // reverse order, so the store goes first and the directory after it.
    Norvale::Testing::TemporaryDirectory directory_{"missions-cache"};
    Engine::ScopedPreferences store_{
        std::make_shared<Host::SqlitePreferences>(directory_.Path() / "preferences.db")};
};

TEST_F(PlayerPrefsMissionsCacheTest, WithoutTheKeyEveryUserHasNoMissions) {
    const auto cache = PlayerPrefsMissionsCache::Create();
    const auto list = Run(cache->Get("42"));
    EXPECT_TRUE(list->completed);
    EXPECT_TRUE(list->values.empty());
    const auto one = Run(cache->Get("42", "m1"));
    EXPECT_TRUE(one->completed);
    EXPECT_TRUE(one->values.empty());
    // Loading and reading must not create the key.
    EXPECT_FALSE(Engine::Preferences::HasKey(PlayerPrefsMissionsCache::Key));
}

TEST_F(PlayerPrefsMissionsCacheTest, PutReplacesMissionsInPlaceAndAppendsNewOnes) {
    const auto cache = PlayerPrefsMissionsCache::Create();
    Put(*cache, "42", {Make("m1"), Make("m2")});
    const auto m1Claimed = Make("m1", Status::CLAIMED, 3);
    // The list holds m1 and m2 at this point. m1 is replaced where it stands, m2 stays although it
    // is not named, and m3 goes to the end, giving m1, m2, m3.
    Put(*cache, "42", {m1Claimed, Make("m3", Status::WAITING)});
    EXPECT_EQ(Texts(Get(*cache, "42")),
              Texts({m1Claimed, Make("m2"), Make("m3", Status::WAITING)}));

    const auto single = Make("m9", Status::COMPLETED, 3);
    ASSERT_TRUE(Run(cache->Put("7", single))->completed);
    const auto found = Run(cache->Get("7", "m9"));
    ASSERT_EQ(found->values.size(), 1u);
    // Direct comparison works because this mission comes from memory and still shares its lists
    // with the one that was put; one loaded from the store would have lists of its own.
    EXPECT_EQ(found->values[0], single);
    // m1 belongs to user 42, so this shows that a mission is looked up within one user's list.
    EXPECT_TRUE(Run(cache->Get("7", "m1"))->values.empty());

    // An empty list is kept for the user, and reads as no missions.
    Put(*cache, "5", {});
    EXPECT_TRUE(Run(cache->Get("5"))->values.empty());
    EXPECT_THAT(Engine::Preferences::GetString(PlayerPrefsMissionsCache::Key),
                testing::HasSubstr(R"("5":[])"));
}

TEST_F(PlayerPrefsMissionsCacheTest, APutNobodySubscribesToChangesNothing) {
    const auto cache = PlayerPrefsMissionsCache::Create();
    // Kept but not subscribed to. The frames that follow would run the write if calling Put had
    // queued it.
    const auto unused = cache->Put("42", {Make("m1")});
    host_->RunFrames(3, std::chrono::milliseconds(16));
    EXPECT_TRUE(Get(*cache, "42").empty());
    EXPECT_FALSE(Engine::Preferences::HasKey(PlayerPrefsMissionsCache::Key));
}

TEST_F(PlayerPrefsMissionsCacheTest, TheTableIsStoredWithTheNamesAsDeclared) {
    const auto cache = PlayerPrefsMissionsCache::Create();
    Put(*cache, "42", {Make("m1", Status::COMPLETED, 3)});
    // Pins the exact text, including the order of the members, which follows the record
    // declarations. The 250 ms of the start time appear as .25, COMPLETED as the number 2, and the
    // é unescaped.
    EXPECT_EQ(Engine::Preferences::GetString(PlayerPrefsMissionsCache::Key),
              R"({"42":[{"Id":"m1","Definition":{"Id":"def-m1","Title":"Win",)"
              R"("Description":"Win \"3\" races","Tags":["daily","é"],)"
              R"("Reward":[{"Type":"coins","Amount":100},{"Type":"booster","Amount":1}],)"
              R"("Cooldown":3600,"IsDisposable":true,)"
              R"("Task":{"EventId":"race_won","Parameters":{"Track":"2","mode":""},"Quantity":3}},)"
              R"("StartTime":"2026-03-01T10:00:00.25Z","Progress":3,"Status":2}]})");
}

TEST_F(PlayerPrefsMissionsCacheTest, ANewCacheOnTheSameStoreLoadsTheSameTable) {
    // Together the two lists carry five different statuses and both values of IsDisposable through
    // the store.
    const MissionList first{Make("m1", Status::WAITING), Make("m2", Status::ACTIVE, 1),
                            Make("m3", Status::COMPLETED, 3)};
    const MissionList second{Make("m4", Status::CLAIMED, 3), Make("m5", Status::DISCARDED)};
    {
        const auto cache = PlayerPrefsMissionsCache::Create();
        Put(*cache, "42", first);
        Put(*cache, "user/7", second);
    }
    // Shares no memory with the first cache, so whatever it returns has come through the stored
    // text.
    const auto loaded = PlayerPrefsMissionsCache::Create();
    const auto missions = Get(*loaded, "42");
    EXPECT_EQ(Texts(missions), Texts(first));
    ASSERT_EQ(missions.size(), 3u);
    EXPECT_EQ(missions[1].StartTime(), first[1].StartTime());
    EXPECT_EQ(missions[1].StartTime().Kind(), System::DateTimeKind::Utc);
    // Both sides are dereferenced because the loaded mission has a parameters object of its own.
    EXPECT_EQ(*missions[1].Definition()->Task().Parameters(),
              *first[1].Definition()->Task().Parameters());
    EXPECT_EQ(Texts(Get(*loaded, "user/7")), Texts(second));
}

TEST_F(PlayerPrefsMissionsCacheTest, StoredNamesAreReadInAnyCaseAndUnknownOnesIgnored) {
    // Mixes the case of the names, adds the unknown members color and extra, and omits some, such
    // as title and cooldown, which must not make the load fail.
    Engine::Preferences::SetString(
        PlayerPrefsMissionsCache::Key,
        R"({"42":[{"id":"m1","DEFINITION":{"id":"d","tags":["x"],"reward":[{"type":"coins",)"
        R"("amount":5,"color":"red"}],"task":{"eventid":"race_won","quantity":2}},)"
        R"("startTime":"2026-03-01T12:00:00+02:00","progress":1,"status":1,"extra":[1,2]}]})");
    const auto cache = PlayerPrefsMissionsCache::Create();
    const auto missions = Get(*cache, "42");
    ASSERT_EQ(missions.size(), 1u);
    const auto& mission = missions[0];
    EXPECT_EQ(mission.Id(), "m1");
    EXPECT_EQ(mission.Status(), Status::ACTIVE);
    EXPECT_EQ(mission.Progress(), 1);
    // The stored 12:00 has an offset of +02:00, so it is 10:00 in UTC.
    EXPECT_EQ(mission.StartTime(), System::DateTime(2026, 3, 1, 10, 0, 0));
    EXPECT_EQ(*mission.GetRewards(), (std::vector<Domain::Reward>{{"coins", 5}}));
    EXPECT_EQ(mission.Definition()->Task().EventId(), "race_won");
    EXPECT_EQ(mission.Definition()->GetTaskQuantity(), 2);
}

TEST_F(PlayerPrefsMissionsCacheTest, AStoredTextThatDoesNotReadLeavesTheCacheEmpty) {
    // Nesting this deep has to end in an exception that Load can catch; running out of stack would
    // end the whole process.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    // The cases move inwards, from text that is not JSON, through a table or list of the wrong
    // shape, to single members. Status 9 names no status and a status given by name is refused,
    // the year 10000 is past the last year a DateTime holds, and 1e40 does not fit 32 bits. In the
    // case with users 7 and 42, the sound entry for 7 comes first, yet the whole table is dropped.
    const std::vector<std::string> texts{
        "",
        "not json",
        "[]",
        R"({"42":{}})",
        R"({"42":[1]})",
        R"({"42":[{"Status":9}]})",
        R"({"42":[{"Status":"ACTIVE"}]})",
        R"({"42":[{"StartTime":"yesterday"}]})",
        R"({"42":[{"StartTime":"10000-01-01T00:00:00Z"}]})",
        R"({"42":[{"Progress":1e40}]})",
        R"({"42":[{"Definition":{"Task":{"Parameters":[]}}}]})",
        R"({"7":[],"42":[{"Id":{}}]})",
        deep,
    };
    for (const auto& text : texts) {
        Engine::Preferences::SetString(PlayerPrefsMissionsCache::Key, text);
        std::shared_ptr<PlayerPrefsMissionsCache> cache;
        const auto errors = Norvale::Testing::ErrorsLoggedDuring(
            [&] { cache = PlayerPrefsMissionsCache::Create(); });
        // One error for each text, since Load gives up at the first failure. The message is cut to
        // 60 characters because the nested text has 10000.
        ASSERT_EQ(errors.size(), 1u) << text.substr(0, 60);
        EXPECT_THAT(errors[0], testing::StartsWith("The stored missions (Norvale.Missions.Cache)"));
        EXPECT_TRUE(Get(*cache, "42").empty()) << text.substr(0, 60);
        EXPECT_TRUE(Get(*cache, "7").empty()) << text.substr(0, 60);
    }

    // The next Put writes a readable table in its place.
    const auto cache = PlayerPrefsMissionsCache::Create();
    // The store still holds the nested text from the last round of the loop, which this write
    // replaces.
    Put(*cache, "42", {Make("m1")});
    // Read through another new cache, so that the stored text is checked and not the memory of the
    // cache that wrote it.
    EXPECT_EQ(Texts(Get(*PlayerPrefsMissionsCache::Create(), "42")), Texts({Make("m1")}));
}

TEST(PlayerPrefsMissionsCacheStoreTest, AWriteThatFailsFailsThePutAndKeepsTheChange) {
    Host::ScopedFrameLoop host;
    const auto store = std::make_shared<MemoryPreferences>();
    Engine::ScopedPreferences installed(store);
    const auto cache = PlayerPrefsMissionsCache::Create();
    store->refuse = true;
    Reactive::DisposablePtr subscription;
    const auto outcome = Observe(cache->Put("42", {Make("m1")}), subscription);
    // Runs the queued write: the table in memory changes first, then the store throws.
    host->RunFrames(2, std::chrono::milliseconds(16));
    // The store's exception reaches the subscriber as the stream's error, with no value before it.
    EXPECT_TRUE(Testing::Missions::Is<System::InvalidOperationException>(outcome->error));
    EXPECT_TRUE(outcome->values.empty());
    EXPECT_FALSE(store->HasKey(PlayerPrefsMissionsCache::Key));

    Reactive::DisposablePtr read;
    // Asks the same cache, which still has m1 because Apply swaps the table in before it writes. A
    // new cache would find nothing, as the key was never stored. No frame is needed, because Get
    // reads on the subscriber's thread.
    const auto kept = Observe(cache->Get("42"), read);
    ASSERT_EQ(kept->values.size(), 1u);
    EXPECT_EQ(kept->values[0][0].Id(), "m1");
}

}  // namespace
}  // namespace Norvale::Platform::Missions::Infrastructure

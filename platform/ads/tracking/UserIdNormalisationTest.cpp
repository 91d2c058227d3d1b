/*
 * Checks the user id's whole path with exact values: the string hash, the normalisation built on
 * it, the cache that serves it across threads, and the decorator that samples by it and attaches
 * it to events. Scripted suppliers and a recording tracker stand at the edges, so each test sets
 * the id and reads what came out. Cache tests need a ScopedFrameLoop, because refreshes run only
 * when the test runs a frame.
 */
#include "host/loop/ScopedFrameLoop.h"
#include "platform/ads/tracking/AdTrackerDecorator.h"
#include "platform/ads/tracking/NormalizerUserIdSupplier.h"
#include "platform/ads/tracking/StringHash.h"
#include "platform_if/runtime/Exceptions.h"
#include "testing/AdsTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace Norvale::XAds::Scripts {
namespace {

using Testing::FixedDeviceIdentifier;
using Testing::RecordingTracker;
using Testing::ScriptedUserIdSupplier;

// Expected hashes are literal numbers, so a change to the algorithm that would give existing users
// new ids fails here.
TEST(StringHashTest, TwoLanesOverUtf16UnitsStoppingAtZero) {
    struct Case {
        std::string text;
        std::int32_t hash;
    };
    using namespace std::string_literals;
    // The text with a zero inside uses the s suffix, which keeps all five characters; a plain
    // literal would end at the zero and be no different from "ab".
    for (const auto& [text, hash] : std::vector<Case>{
             {"abc", 1099313834},
             {"", 371857150},
             {"a", 372029373},
             {"device-1", -1073658582},
             {"ab\0cd"s, 1093630535},  // the same as "ab"
             {"ab", 1093630535},
             {"héllo", 1546290286},
             {"\xF0\x9F\x98\x80x", 1131360249},  // a surrogate pair counts as two units
         }) {
        EXPECT_EQ(StringHash(text), hash) << text;
    }
}

// Calls the static Normalize directly, so these cases need neither a frame loop nor a cache. The
// device identifier matters only for the empty id.
class NormalizerTest : public testing::Test {
  protected:
    std::string Normalize(const std::string& id) {
        return NormalizerUserIdSupplier::Normalize(id, device_);
    }

    FixedDeviceIdentifier device_{"device-1"};
};

// Covers each branch of Normalize and the borders between them. Where the expected value calls
// StringHash, the case shows that the text was taken for neither a number nor a UUID.
TEST_F(NormalizerTest, NumbersStayUuidsMixTheirHalvesOtherTextIsHashed) {
    struct Case {
        std::string id;
        std::string normalised;
    };
    // The UUID ending in 2 has halves 1 and 2, and 1 XOR 2 is 3. The one starting with 8 mixes to
    // the 64-bit minimum, which keeps its minus sign. Braces around 32 plain digits make 34
    // characters, a length no UUID form has, so that text is hashed. The empty id gives the hash
    // of "device-1", the same number as in StringHashTest.
    for (const auto& [id, normalised] : std::vector<Case>{
             {"12345", "12345"},
             {"-7", "-7"},
             {" +42 ", " +42 "},
             {"9223372036854775807", "9223372036854775807"},
             {"-9223372036854775808", "-9223372036854775808"},
             {"9223372036854775808", std::to_string(StringHash("9223372036854775808"))},
             {"12a", std::to_string(StringHash("12a"))},
             {"+", std::to_string(StringHash("+"))},
             {"00000000-0000-0001-0000-000000000002", "3"},
             // All decimal digits: a number first, so it stays as it is.
             {"00000000000000010000000000000002", "00000000000000010000000000000002"},
             {"ffffffffffffffff0000000000000005", "6"},
             {"{00000000-0000-0001-0000-000000000002}", "3"},
             {"(00000000-0000-0001-0000-000000000002)", "3"},
             {" 00000000-0000-0001-0000-000000000002 ", "3"},
             {"FFFFFFFF-FFFF-FFFF-0000-000000000005", "6"},
             {"ffffffff-ffff-ffff-0000-000000000005", "6"},
             {"80000000-0000-0000-0000-000000000000", "-9223372036854775808"},
             {"{00000000000000010000000000000002}",
              std::to_string(StringHash("{00000000000000010000000000000002}"))},
             {"00000000-0000-0001-0000-00000000000g",
              std::to_string(StringHash("00000000-0000-0001-0000-00000000000g"))},
             {"0000000-00000-0001-0000-000000000002",
              std::to_string(StringHash("0000000-00000-0001-0000-000000000002"))},
             {"{00000000-0000-0001-0000-000000000002)",
              std::to_string(StringHash("{00000000-0000-0001-0000-000000000002)"))},
             {"abc", "1099313834"},
             {"", "-1073658582"},
         }) {
        EXPECT_EQ(Normalize(id), normalised) << "\"" << id << "\"";
    }
}

TEST(NormalizerSupplierTest, AnswersFromTheCacheAndRefreshesItOnTheMainThread) {
    Host::ScopedFrameLoop loop;
    auto wrapped = std::make_shared<ScriptedUserIdSupplier>("12345");
    NormalizerUserIdSupplier normalizer(wrapped,
                                        std::make_shared<FixedDeviceIdentifier>("device-1"));
    // The constructor's own refresh is the first call.
    EXPECT_EQ(wrapped->Calls(), 1);

    // The new answer stays invisible until a frame runs, so both reads below still give the old
    // id.
    wrapped->Set("777");
    EXPECT_EQ(normalizer.Execute(), "12345");
    EXPECT_EQ(normalizer.Execute(), "12345");
    EXPECT_EQ(wrapped->Calls(), 1);  // never on the caller's thread
    loop->RunFrames(1, std::chrono::milliseconds(16));
    EXPECT_EQ(wrapped->Calls(), 3);  // one refresh per call
    EXPECT_EQ(normalizer.Execute(), "777");

    // No Execute is needed between this change and the frame: the one just above has already
    // posted the refresh that picks up the empty id.
    wrapped->Set("");
    loop->RunFrames(1, std::chrono::milliseconds(16));
    EXPECT_EQ(normalizer.Execute(), "-1073658582");
}

// Four threads read while this thread, acting as the main thread, keeps changing the id and
// running refreshes. It checks that every answer is one of the ids that were set, in normalised
// form.
TEST(NormalizerSupplierTest, TheCacheIsReadOnOtherThreadsWhileTheMainThreadRefreshesIt) {
    Host::ScopedFrameLoop loop;
    auto wrapped = std::make_shared<ScriptedUserIdSupplier>("1");
    auto normalizer = std::make_shared<NormalizerUserIdSupplier>(
        wrapped, std::make_shared<FixedDeviceIdentifier>("device-1"));
    // Each read posts a refresh, so the readers make a bounded number of them.
    constexpr int readsPerAdapter = 2000;
    // Counts the readers still at work; each lowers it after its last read, which lets the frame
    // loop below end.
    std::atomic<int> running{4};
    std::atomic<int> wrong{0};
    std::vector<std::thread> adapters;
    for (int t = 0; t < 4; ++t) {
        adapters.emplace_back([&] {
            for (int read = 0; read < readsPerAdapter; ++read) {
                const auto id = normalizer->Execute();
                // "1" is the initial id, "2" the plain one set below, and "3" what the UUID set
                // below normalises to.
                if (id != "1" && id != "2" && id != "3") ++wrong;
            }
            --running;
        });
    }
    // The frame limit ends this loop even if the readers are slow; the join below still waits for
    // them.
    for (int frame = 0; running.load() > 0 && frame < 100000; ++frame) {
        wrapped->Set(frame % 2 ? "2" : "00000000-0000-0001-0000-000000000002");
        loop->RunFrames(1, std::chrono::milliseconds(1));
    }
    for (auto& adapter : adapters) adapter.join();
    // Runs the refreshes posted after the loop's last frame.
    loop->RunFrames(1, std::chrono::milliseconds(1));
    EXPECT_EQ(wrong.load(), 0);
}

// The tracker, supplier and version are shared by the decorators a test builds, so the test can
// inspect them after Track.
class DecoratorTest : public testing::Test {
  protected:
    // Counts its reads to show that the decorator asks for the version at construction and not for
    // each event.
    class Version final : public GetPackageVersion {
      public:
        std::string Execute() override {
            ++reads;
            return "3.4.0";
        }
        int reads = 0;
    };

    // Sets the id on the shared supplier, so a later call also changes what an earlier decorator
    // of the same test would read.
    AdTrackerDecorator Decorator(const std::string& userId, std::int32_t percentage) {
        supplier_->Set(userId);
        return AdTrackerDecorator(tracker_, supplier_, version_, percentage);
    }

    std::shared_ptr<RecordingTracker> tracker_ = std::make_shared<RecordingTracker>();
    std::shared_ptr<ScriptedUserIdSupplier> supplier_ =
        std::make_shared<ScriptedUserIdSupplier>("0");
    Version version_;
};

// Each case checks the event the tracker received and the caller's map, which gains two entries
// when forwarded and stays as it was when not.
TEST_F(DecoratorTest, ForwardsTheSampledShareWithTheUserIdAndVersionAdded) {
    struct Case {
        std::string userId;
        std::int32_t percentage;
        bool forwarded;
    };
    // The remainder carries the sign of the id: 12345 gives 45, -7 gives -7, -250 gives -50 and
    // the 64-bit minimum gives -8. The paired percentages sit on either side of these borders,
    // since a remainder equal to the percentage is not sampled.
    for (const auto& [userId, percentage, forwarded] : std::vector<Case>{
             {"12345", 100, true},
             {"12345", 46, true},
             {"12345", 45, false},
             {"12345", 40, false},
             {"-7", 0, true},
             {"-7", -6, true},
             {"-7", -7, false},
             {"-250", 1, true},
             {"-250", -50, false},
             {"100", 1, true},
             {"100", 0, false},
             {"-9223372036854775808", -8, false},
             {"-9223372036854775808", -7, true},
         }) {
        auto decorator = Decorator(userId, percentage);
        AdProperties properties;
        properties.Add("placement", std::string("home"));
        decorator.Track("interstitial_impression", properties);
        if (forwarded) {
            ASSERT_EQ(tracker_->Events().size(), 1u) << userId << " " << percentage;
            EXPECT_EQ(tracker_->Events()[0].first, "interstitial_impression");
            // The id appears without quotes, as a number, while the version is quoted text.
            EXPECT_EQ(tracker_->Events()[0].second, R"({"placement":"home","ad_user_id":)" +
                                                        userId + R"(,"plugin_vanta_sdk":"3.4.0"})");
            EXPECT_EQ(properties.Count(), 3u);
            EXPECT_TRUE(properties.At("ad_user_id").is_number_integer());
        } else {
            EXPECT_TRUE(tracker_->Events().empty()) << userId << " " << percentage;
            EXPECT_EQ(properties.Count(), 1u);
        }
        // A new tracker for the next case, so that its event count starts from zero.
        tracker_ = std::make_shared<RecordingTracker>();
    }
    // One read for each of the 13 decorators built above.
    EXPECT_EQ(version_.reads, 13);
}

// With id 5 and 100 percent the event is sampled, so Track reaches the key check. The version key
// is the telling case: had the user id been added before that key was checked, the map would hold
// two entries.
TEST_F(DecoratorTest, AnEventThatAlreadyHoldsAnAddedKeyIsNotForwardedAndKeepsItsMap) {
    auto decorator = Decorator("5", 100);
    for (const char* key : {"ad_user_id", "plugin_vanta_sdk"}) {
        AdProperties properties;
        properties.Add(key, std::string("mine"));
        EXPECT_THROW(decorator.Track("rewarded_impression", properties),
                     System::DuplicateKeyException);
        EXPECT_EQ(properties.Count(), 1u);
    }
    EXPECT_TRUE(tracker_->Events().empty());
}

// The exception comes from GetUserIdToLong, before sampling or any change to the map.
TEST_F(DecoratorTest, AUserIdThatIsNoNumberIsAFormatError) {
    auto decorator = Decorator("abc", 100);
    AdProperties properties;
    EXPECT_THROW(decorator.Track("x", properties), System::FormatException);
}

}  // namespace
}  // namespace Norvale::XAds::Scripts

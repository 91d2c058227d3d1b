/*
 * Checks which advertising events reach analytics as the account changes. A scripted id provider
 * feeds the tracker, a recording service collects the log lines, and a scoped frame loop runs the
 * posted logs. Nothing is expected in the record until a frame has run, so each test runs one
 * before reading it.
 */
#include "host/loop/ScopedFrameLoop.h"
#include "platform_if/rx/Subject.h"
#include "progression/ads/MetricsServiceTracker.h"
#include "testing/LivesTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Norvale::Features::Ads {
namespace {

using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;
using ::testing::ElementsAre;

// An account source set by hand: it starts with no account, and Set both stores the new id and
// publishes it.
class ScriptedUserIds final : public Application::UserIdProvider {
  public:
    Reactive::Observable<Application::UserId> OnUserIdUpdate() const override {
        return updates_->AsObservable();
    }
    Maybe<Application::UserId> GetId() const override { return id_; }
    void Set(std::int64_t id) {
        // The id is stored before it is published, so a subscriber that calls GetId during the
        // update sees the new value.
        id_ = Functional::Maybe::ToMaybe(Application::UserId(id));
        updates_->OnNext(Application::UserId(id));
    }

  private:
    Maybe<Application::UserId> id_ = Nothing;
    std::shared_ptr<Reactive::Subject<Application::UserId>> updates_ =
        std::make_shared<Reactive::Subject<Application::UserId>>();
};

class MetricsServiceTrackerTest : public ::testing::Test {
  protected:
    // Sends two impressions with an ordinary event between them, each carrying a text, a number
    // and a boolean, so that every kind of conversion shows in the recorded line.
    void TrackAll() {
        for (const char* name : {"interstitial_impression", "ad_loaded", "rewarded_impression"}) {
            XAds::Scripts::AdProperties properties;
            properties.Add("space", Json::JsonTree("game_finish_rewarded"));
            properties.Add("ad_user_id", Json::JsonTree(std::int64_t{42}));
            properties.Add("ready", Json::JsonTree(true));
            tracker_->Track(name, properties);
        }
        // Track only posts its log, so one frame has to run before the lines appear.
        host_->RunFrames(1, std::chrono::milliseconds(10));
    }

    Host::ScopedFrameLoop host_;
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics_ =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    std::shared_ptr<ScriptedUserIds> users_ = std::make_shared<ScriptedUserIds>();
    // Declared last because it is built from metrics_ and users_; it is also destroyed first,
    // while the provider it subscribes to still exists.
    std::shared_ptr<MetricsServiceTracker> tracker_ =
        std::make_shared<MetricsServiceTracker>(metrics_, users_);
};

TEST_F(MetricsServiceTrackerTest, OnlyTheImpressionsWithoutAnAccountOrForAnUnsampledPlayer) {
    TrackAll();
    // 467 mod 100 is 67, outside the sampled range, so the second round adds just the two
    // impressions, as the round with no account did. That makes four lines in total.
    users_->Set(467);
    TrackAll();
    EXPECT_THAT(
        metrics_->Lines(),
        ElementsAre("interstitial_impression space=game_finish_rewarded ad_user_id=42 ready=true",
                    "rewarded_impression space=game_finish_rewarded ad_user_id=42 ready=true",
                    "interstitial_impression space=game_finish_rewarded ad_user_id=42 ready=true",
                    "rewarded_impression space=game_finish_rewarded ad_user_id=42 ready=true"));
}

TEST_F(MetricsServiceTrackerTest, EveryEventForASampledPlayer) {
    // 429 mod 100 is 29, the highest remainder still sampled, so all three events pass and
    // ad_loaded is the middle line.
    users_->Set(429);
    TrackAll();
    ASSERT_EQ(metrics_->Lines().size(), 3u);
    EXPECT_EQ(metrics_->Lines()[1],
              "ad_loaded space=game_finish_rewarded ad_user_id=42 ready=true");
}

// Four threads call Track while the test thread switches the account between a sampled and an
// unsampled id.
TEST_F(MetricsServiceTrackerTest, TracksFromSeveralThreadsWhileTheAccountChanges) {
    constexpr int Threads = 4;
    constexpr int Rounds = 200;
    std::vector<std::thread> adapters;
    for (int t = 0; t < Threads; ++t) {
        adapters.emplace_back([this] {
            for (int i = 0; i < Rounds; ++i) {
                XAds::Scripts::AdProperties properties;
                properties.Add("n", Json::JsonTree(i));
                tracker_->Track(i % 2 == 0 ? "interstitial_impression" : "ad_clicked", properties);
            }
        });
    }
    for (int i = 0; i < 100; ++i) users_->Set(i % 2 == 0 ? 429 : 467);
    // All threads are joined before the frame runs, so every log has been posted by then.
    for (auto& adapter : adapters) adapter.join();
    host_->RunFrames(1, std::chrono::milliseconds(10));
    const auto lines = metrics_->Lines();
    const auto impressions = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("interstitial_impression");
    });
    // Only impressions are counted, because how many ad_clicked events pass depends on timing.
    // Even rounds send impressions, so 4 threads with 200 rounds each give 400.
    EXPECT_EQ(impressions, Threads * Rounds / 2);
}

}  // namespace
}  // namespace Norvale::Features::Ads

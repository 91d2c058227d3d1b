/*
 * Drives the simulated spaces through the provider in simulated time and checks the order and
 * timing of their events, the views in the world and the tracker's records. The fixture's Provide
 * subscribes to each space it makes, so seen_ collects event names from the start. Advance moves
 * time, and several checks sit just before and after the load, fade and cancel delays. Clicks are
 * raised directly on the views' buttons.
 */
#include "platform/ads/simulated/VantaAdSpaceProvider.h"
#include "platform/ads/simulated/VantaEmbeddedScreenView.h"
#include "platform/ads/simulated/VantaFullScreenView.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/World.h"
#include "testing/AdsTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Norvale::XAds::Scripts {
namespace {

using testing::ElementsAre;

// Holds one string and one integer, so the logged JSON shows both a quoted and an unquoted value.
class PlacementProperties final : public AdTrackingPropertiesSupplier {
  public:
    AdProperties Execute() override {
        AdProperties properties;
        properties.Add("placement", std::string("home"));
        properties.Add("round", std::int64_t{3});
        return properties;
    }
};

class VantaSpacesTest : public testing::Test {
  protected:
    void SetUp() override {
        // The tracker goes in first, because Initialize reads it from the configuration only once.
        config_->SetTracker(tracker_);
        provider_.Initialize(*config_);
    }
    std::shared_ptr<AdSpace> Provide(AdSpaceType type,
                                     AdSpacePosition position = AdSpacePosition::BOTTOM) {
        auto space =
            provider_.Provide(AdSpaceConfig().SetName("space").SetType(type).SetPosition(position));
        events_.push_back(space->OnEvent().Subscribe([this](const AdSpaceEvent& event) {
            seen_.push_back(std::string(ToString(event.GetType())));
            EXPECT_EQ(event.GetSpace(), "");
        }));
        return space;
    }
    // Collects banners and full screens alike from the world's root objects, so an empty result
    // means that neither kind is left.
    std::vector<std::shared_ptr<Scene::GameObject>> Views() const {
        std::vector<std::shared_ptr<Scene::GameObject>> views;
        for (const auto& root : fixture_.Host().World().RootObjects()) {
            if (root->GetComponent<VantaEmbeddedScreenView>() ||
                root->GetComponent<VantaFullScreenView>())
                views.push_back(root);
        }
        return views;
    }
    std::shared_ptr<VantaFullScreenView> Screen() const {
        return fixture_.Host().World().FindObjectOfType<VantaFullScreenView>();
    }
    // The handlers capture the fixture and write to seen_, so they are cut off before its members
    // go.
    void TearDown() override {
        for (const auto& subscription : events_) subscription->Dispose();
    }

    // Mutable so that the const helpers can reach the world through Host.
    mutable Testing::AdsFixture fixture_;
    std::shared_ptr<Testing::RecordingTracker> tracker_ =
        std::make_shared<Testing::RecordingTracker>();
    std::shared_ptr<AdsConfig> config_ = std::make_shared<AdsConfig>();
    VantaAdSpaceProvider provider_;
    std::vector<std::string> seen_;
    std::vector<Reactive::DisposablePtr> events_;
};

TEST_F(VantaSpacesTest, TheTrackerHearsEveryEventFirstWithAnEmptyMap) {
    const auto banner = Provide(AdSpaceType::BANNER);
    std::vector<std::size_t> trackedWhenSeen;
    events_.push_back(banner->OnEvent().Subscribe(
        [&](const AdSpaceEvent&) { trackedWhenSeen.push_back(tracker_->Events().size()); }));
    banner->Load(nullptr);
    // One record already exists when the listener runs, which shows that the tracker was served
    // before it. Time is not advanced, so Requested is the only event.
    EXPECT_THAT(trackedWhenSeen, ElementsAre(1u));
    EXPECT_THAT(tracker_->Events(),
                ElementsAre(std::pair<std::string, std::string>("Requested", "{}")));
}

TEST_F(VantaSpacesTest, ABannerShownWhileLoadingShowsWhenTheLoadCompletes) {
    const auto banner = Provide(AdSpaceType::BANNER, AdSpacePosition::TOP);
    banner->Load(nullptr);
    // Too early for a view, so this only leaves the show pending for Loaded.
    banner->Show(nullptr);
    EXPECT_THAT(seen_, ElementsAre("Requested"));
    EXPECT_TRUE(Views().empty());
    fixture_.Advance(0.9f);
    EXPECT_THAT(seen_, ElementsAre("Requested"));
    // 0.9 + 0.1 reaches the one-second load, and the pending show follows Loaded in the same step.
    fixture_.Advance(0.1f);
    EXPECT_THAT(seen_, ElementsAre("Requested", "Loaded", "Show", "Impression"));
    EXPECT_TRUE(banner->IsAvailable());
    const auto views = Views();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_TRUE(views[0]->ActiveSelf());
    const auto& rect = *views[0]->GetComponent<VantaEmbeddedScreenView>()->rectTransform;
    EXPECT_EQ(rect.AnchorMin(), Scene::Vector2(0, 1));
    EXPECT_EQ(rect.AnchorMax(), Scene::Vector2(1, 1));
    EXPECT_EQ(rect.Pivot(), Scene::Vector2(0.5f, 1));

    views[0]->GetComponent<VantaEmbeddedScreenView>()->button->Click();
    EXPECT_EQ(seen_.back(), "Click");
}

TEST_F(VantaSpacesTest, ABannerShownTwiceHasOneViewAtATimeAndHideRemovesIt) {
    const auto banner = Provide(AdSpaceType::BANNER);
    banner->Load(nullptr);
    fixture_.Advance(1.0f);
    banner->Show(nullptr);
    fixture_.Advance(0.1f);
    const auto first = Views();
    ASSERT_EQ(first.size(), 1u);
    // BOTTOM is the helper's default position, so the edge is 0 and the upper anchor is (1, 0).
    EXPECT_EQ(first[0]->GetComponent<VantaEmbeddedScreenView>()->rectTransform->AnchorMax(),
              Scene::Vector2(1, 0));
    banner->Show(nullptr);
    fixture_.Advance(0.1f);
    const auto second = Views();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second[0], first[0]);
    // The vector still holds the old object's pointer, so the object can be asked whether it is
    // alive after the second show replaced it.
    EXPECT_FALSE(Scene::IsAlive(first[0]));
    banner->Hide();
    fixture_.Advance(0.1f);
    EXPECT_TRUE(Views().empty());
}

TEST_F(VantaSpacesTest, AFullScreenShowWithinTheLoadDoesNothing) {
    const auto interstitial = Provide(AdSpaceType::INTERSTITIAL);
    interstitial->Load(nullptr);
    // Unlike a banner, a full-screen space doesn't remember an early show, so the load completes
    // without a view.
    interstitial->Show(nullptr);
    fixture_.Advance(1.0f);
    EXPECT_THAT(seen_, ElementsAre("Requested", "Loaded"));
    EXPECT_TRUE(Views().empty());
}

TEST_F(VantaSpacesTest, ClosingTwiceRaisesClosedAndCompletedOnceThenTheViewFadesAndGoes) {
    const auto interstitial = Provide(AdSpaceType::INTERSTITIAL);
    interstitial->Load(nullptr);
    fixture_.Advance(1.0f);
    interstitial->Show(nullptr);
    EXPECT_FALSE(interstitial->IsAvailable());
    fixture_.Advance(0.1f);
    const auto screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->skipButton, nullptr);  // an interstitial can only be closed
    screen->button->Click();
    screen->closeButton->Click();
    // Take(1) in the space ended the subscription at the first click, so this one adds neither
    // Closed nor Completed.
    screen->closeButton->Click();
    EXPECT_THAT(seen_, ElementsAre("Requested", "Loaded", "Show", "Impression", "Click", "Closed",
                                   "Completed"));
    // 0.4 seconds after closing, the half-second wait still keeps the view; 0.2 more makes 0.6 and
    // it is gone.
    fixture_.Advance(0.4f);
    EXPECT_EQ(Views().size(), 1u);
    fixture_.Advance(0.2f);
    EXPECT_TRUE(Views().empty());
    interstitial->Show(nullptr);  // used up: a new load is needed
    EXPECT_EQ(seen_.size(), 7u);
}

TEST_F(VantaSpacesTest, SkippingRaisesClosedThenCanceledTwoSecondsLater) {
    const auto rewarded = Provide(AdSpaceType::REWARDED_VIDEO);
    rewarded->Load(nullptr);
    fixture_.Advance(1.0f);
    rewarded->Show(nullptr);
    fixture_.Advance(0.1f);
    const auto screen = Screen();
    ASSERT_NE(screen->skipButton, nullptr);
    screen->skipButton->Click();
    // The skip has already ended the advertisement, so this click adds no Completed.
    screen->closeButton->Click();
    EXPECT_EQ(seen_.back(), "Closed");
    // 1.9 seconds is short of the two-second delay, and 2.1 is past it. The view's own half-second
    // wait is over well before that, so Canceled doesn't depend on the view.
    fixture_.Advance(1.9f);
    EXPECT_EQ(seen_.back(), "Closed");
    fixture_.Advance(0.2f);
    EXPECT_THAT(seen_,
                ElementsAre("Requested", "Loaded", "Show", "Impression", "Closed", "Canceled"));
}

TEST_F(VantaSpacesTest, RequestsWithPropertiesLogThemAsJson) {
    std::vector<std::string> lines;
    auto hook = Engine::ConsoleLog::Subscribe([&](const Engine::LogMessage& message) {
        if (message.Type == Engine::LogType::Log) lines.push_back(message.Text);
    });
    const auto banner = Provide(AdSpaceType::BANNER);
    const auto rewarded = Provide(AdSpaceType::REWARDED_VIDEO);
    banner->Load(std::make_shared<PlacementProperties>());
    // This space was never loaded, so Show returns without a view, but it logs the properties
    // before that check.
    rewarded->Show(std::make_shared<PlacementProperties>());
    // Without a supplier nothing is logged, which is why three requests leave two lines.
    banner->Show(nullptr);
    EXPECT_THAT(lines, ElementsAre(R"(Extra properties: {"placement":"home","round":3})",
                                   R"(Extra properties: {"placement":"home","round":3})"));
}

}  // namespace
}  // namespace Norvale::XAds::Scripts

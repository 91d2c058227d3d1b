/*
 * The presenter is driven through a recording popup, with scripted ads that stay pending until a
 * test finishes them. Opening, pressing the button and dismissing raise the same events a real
 * view would, and the tests compare stored lives, popup calls, loader calls and metric lines.
 * Frames are run only where the countdown matters; the claim advances by direct calls.
 */
#include "app/shared/clock/DefaultClock.h"
#include "economy/lives/OutOfLivesPresenter.h"
#include "host/scene/SceneHost.h"
#include "testing/LivesTestSupport.h"
#include "testing/LoggedErrors.h"
#include "testing/ScopedWallClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Lives {
namespace {

using Functional::Maybe::ToMaybe;
using System::TimeSpan;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Times go to one list and the other calls to another, so countdown ticks do not disturb the
// checks on Close and NoVideo. Close only records and does not raise the disabled event; a test
// calls Dismiss for that.
class RecordingPopup final : public OutOfLivesPopup {
  public:
    Scene::Event<>& OnWatchAd() override { return watchAd_; }
    void SetNextCharge(TimeSpan timeLeft) override { Charges.push_back(timeLeft); }
    void Close() override { Calls.push_back("Close"); }
    void ShowNoVideoAvailable() override { Calls.push_back("NoVideo"); }
    void Open() { RaiseEnabled(); }
    void Dismiss() { RaiseDisabled(); }
    void WatchAd() { watchAd_.Invoke(); }

    std::vector<TimeSpan> Charges;
    std::vector<std::string> Calls;

  private:
    Scene::Event<> watchAd_;
};

class OutOfLivesPresenterTest : public ::testing::Test {
  protected:
    // No life is left and the recharge began one second ago, so the next life is due in 14:59 and
    // not a full 15 minutes. The popup stays closed until a test opens it.
    OutOfLivesPresenterTest() { world_.Store(0, clock_->Now() - TimeSpan::FromSeconds(1)); }

    // Adding 0.5 rounds to the nearest frame: without it, 1.05 * 100 could fall just below 105 and
    // lose a frame.
    void Run(float seconds) { host_.RunFrames(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }

    // Each member uses those above it, and the presenter, declared last, is destroyed before the
    // popup it refers to.
    Host::ScopedSceneHost host_;
    Norvale::Testing::ScopedWallClock wallClock_{Norvale::Testing::UtcDate(2026, 6, 1, 10, 0, 0)};
    std::shared_ptr<Application::Clock> clock_ = std::make_shared<Application::DefaultClock>();
    Testing::LivesWorld world_{clock_};
    std::shared_ptr<RecordingPopup> popup_ = std::make_shared<RecordingPopup>();
    std::shared_ptr<Norvale::Testing::ScriptedRewardedAds> ads_ =
        std::make_shared<Norvale::Testing::ScriptedRewardedAds>();
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics_ =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    std::shared_ptr<Testing::RecordingLoaderView> loader_ =
        std::make_shared<Testing::RecordingLoaderView>();
    std::shared_ptr<OutOfLivesPresenter> presenter_ = OutOfLivesPresenter::Create(
        *popup_, world_.service, std::make_shared<FixedConfigurations>(),
        std::make_shared<Application::CountDown>(clock_), clock_, ads_, metrics_, loader_);
};

TEST_F(OutOfLivesPresenterTest, OpeningShowsTheTimeToTheNextLifeAndCountsItDown) {
    popup_->Open();
    EXPECT_THAT(metrics_->Lines(), ElementsAre("out_of_lives_show"));
    ASSERT_EQ(popup_->Charges.size(), 1u);
    // Fifteen minutes less the second already passed.
    EXPECT_EQ(popup_->Charges[0], TimeSpan::FromSeconds(14 * 60 + 59));
    // Just over a second gives one tick, so a second time joins the one shown on opening.
    Run(1.05f);
    EXPECT_EQ(popup_->Charges.size(), 2u);
    popup_->Dismiss();
    Run(3.0f);
    // Three more seconds would have added ticks had dismissing not cleared the countdown.
    EXPECT_EQ(popup_->Charges.size(), 2u);
}

TEST_F(OutOfLivesPresenterTest, AWatchedVideoGivesTwoLivesAndClosesThePopup) {
    popup_->Open();
    popup_->WatchAd();
    EXPECT_THAT(ads_->Asked, ElementsAre("recharge_lives_rewarded"));
    // The ad has not answered yet, so the spinner has begun but not ended.
    EXPECT_THAT(loader_->Calls, ElementsAre("Begin"));
    ads_->Finish(true);
    // The store started at 0, so the two lives of one video give 2.
    EXPECT_EQ(world_.repository->GetLives(), ToMaybe(std::int32_t{2}));
    EXPECT_THAT(popup_->Calls, ElementsAre("Close"));
    // The popup has not been dismissed at this point, so the "End" comes from the claim
    // completing.
    EXPECT_THAT(loader_->Calls, ElementsAre("Begin", "End"));
    EXPECT_THAT(metrics_->Lines(),
                ElementsAre("out_of_lives_show", "out_of_lives_renew validation=True"));
    popup_->Dismiss();
}

TEST_F(OutOfLivesPresenterTest, NoVideoShowsTheTooltipAndChangesNothing) {
    Norvale::Testing::LoggedLines log;
    popup_->Open();
    popup_->WatchAd();
    ads_->Finish(false);
    // The count must still be 0 and the popup must not be told to close; only the tooltip and the
    // metric follow.
    EXPECT_EQ(world_.repository->GetLives(), ToMaybe(std::int32_t{0}));
    EXPECT_THAT(popup_->Calls, ElementsAre("NoVideo"));
    EXPECT_THAT(metrics_->Lines(),
                ElementsAre("out_of_lives_show", "out_of_lives_renew validation=False"));
    EXPECT_THAT(log.Lines(), ::testing::Contains("Lives - No Video available"));
    popup_->Dismiss();
}

TEST_F(OutOfLivesPresenterTest, DismissingEndsAVideoRequestStillRunning) {
    popup_->Open();
    popup_->WatchAd();
    popup_->Dismiss();
    // Dismissing clears the claim, which ends the spinner before any ad result exists.
    EXPECT_THAT(loader_->Calls, ElementsAre("Begin", "End"));
    // A watched video reported now has no listener left, so it neither deposits lives nor calls
    // Close.
    ads_->Finish(true);
    EXPECT_EQ(world_.repository->GetLives(), ToMaybe(std::int32_t{0}));
    EXPECT_THAT(popup_->Calls, IsEmpty());
}

}  // namespace
}  // namespace Norvale::Features::Lives

/*
 * The presenter runs here against a recording widget, a lives service over a test world, and a
 * scene host that advances time frame by frame. The fixture enables the widget; a test then stores
 * lives, publishes the population event or calls the service, runs some frames and checks the
 * recorded texts and levels. The expected levels follow from a maximum of 8 lives and a recharge
 * of 15 minutes.
 */
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/clock/DefaultClock.h"
#include "economy/lives/LivesWidgetPresenter.h"
#include "host/scene/SceneHost.h"
#include "testing/LivesTestSupport.h"
#include "testing/ScopedWallClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Lives {
namespace {

using System::TimeSpan;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;

// It keeps every text and level in the order received, so a test can check the whole history or
// just the last value, and clear it between steps.
class RecordingLivesWidget final : public LivesWidget {
  public:
    void SetLivesText(const std::string& text) override { Texts.push_back(text); }
    void SetLives(float progress) override { Levels.push_back(progress); }
    void Enable() { RaiseEnabled(); }
    void Disable() { RaiseDisabled(); }

    std::vector<std::string> Texts;
    std::vector<float> Levels;

  private:
};

class LivesWidgetPresenterTest : public ::testing::Test {
  protected:
    // The body runs after all members are built, so the presenter is already listening when the
    // widget is enabled.
    LivesWidgetPresenterTest() { widget_->Enable(); }
    // Disabling here drops the subscriptions while the bus, the clock and the host still exist.
    ~LivesWidgetPresenterTest() override { widget_->Disable(); }

    // Frames of 10 ms for `seconds`.
    void Run(float seconds) { host_.RunFrames(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }
    void Populate() { world_.bus->Publish(Application::DashboardPopulatedEvent::Topic, nullptr); }

    // The order of these members matters: each is built from those above it, and destruction runs
    // in reverse, so the presenter goes before the widget it refers to and the host goes last.
    Host::ScopedSceneHost host_;
    Norvale::Testing::ScopedWallClock wallClock_{Norvale::Testing::UtcDate(2026, 6, 1, 10, 0, 0)};
    std::shared_ptr<Application::Clock> clock_ = std::make_shared<Application::DefaultClock>();
    Testing::LivesWorld world_{clock_};
    std::shared_ptr<RecordingLivesWidget> widget_ = std::make_shared<RecordingLivesWidget>();
    std::shared_ptr<LivesWidgetPresenter> presenter_ = LivesWidgetPresenter::Create(
        *widget_, world_.bus, world_.service, std::make_shared<FixedConfigurations>(),
        std::make_shared<Application::CountDown>(clock_), clock_, *Testing::LivesTranslator());
};

TEST_F(LivesWidgetPresenterTest, ShortTimeShowsMinutesAndSecondsNeverHours) {
    EXPECT_EQ(LivesWidgetPresenter::ShortTime(TimeSpan::FromSeconds(61)), "1m 1s");
    EXPECT_EQ(LivesWidgetPresenter::ShortTime(TimeSpan::FromSeconds(59)), "59s");
    EXPECT_EQ(LivesWidgetPresenter::ShortTime(TimeSpan::Zero()), "0s");
    EXPECT_EQ(LivesWidgetPresenter::ShortTime(TimeSpan::FromSeconds(14 * 60 + 5)), "14m 5s");
    // The hour is dropped, leaving one minute.
    EXPECT_EQ(LivesWidgetPresenter::ShortTime(TimeSpan::FromMinutes(61)), "1m 0s");
}

TEST_F(LivesWidgetPresenterTest, NothingShowsBeforeTheDashboardIsPopulated) {
    // Enabling only subscribes, so a second of frames without a population event must record
    // nothing.
    Run(1.0f);
    EXPECT_THAT(widget_->Texts, IsEmpty());
    EXPECT_THAT(widget_->Levels, IsEmpty());
}

TEST_F(LivesWidgetPresenterTest, FullLivesShowAFullBarAndTheFullText) {
    Populate();
    EXPECT_THAT(widget_->Texts, ElementsAre("Full"));
    EXPECT_THAT(widget_->Levels, ElementsAre(1.0f));
}

TEST_F(LivesWidgetPresenterTest, AConsumedLifeTweensTheBarAndStartsTheCountdown) {
    Populate();
    widget_->Texts.clear();
    widget_->Levels.clear();
    world_.service->ConsumeLife();

    Run(0.25f);
    ASSERT_FALSE(widget_->Levels.empty());
    // A quarter of a second is half the tween from 1 to 0.875, hence 0.9375; the tolerance allows
    // for the frame steps.
    EXPECT_THAT(widget_->Levels.back(), FloatNear(0.9375f, 0.02f));
    // The countdown has started, but its first tick is still to come.
    EXPECT_THAT(widget_->Texts, IsEmpty());
    Run(0.3f);
    // Exact equality holds because the tween's completion sets the target itself.
    EXPECT_EQ(widget_->Levels.back(), 0.875f);
    Run(0.5f);
    ASSERT_FALSE(widget_->Texts.empty());
    // After 1.05 seconds in total one tick is due; either second is accepted, as the result
    // depends on where the tick falls.
    EXPECT_THAT(widget_->Texts.back(), ::testing::AnyOf("Next in 14m 59s", "Next in 14m 58s"));
}

TEST_F(LivesWidgetPresenterTest, WhenTheCountdownEndsTheRechargedLifeMovesTheBarUp) {
    // The recharge began 15 minutes ago less 3 seconds, so the seventh life is due in 3 seconds.
    world_.Store(6, clock_->Now() - TimeSpan::FromMinutes(15) + TimeSpan::FromSeconds(3));
    Populate();
    EXPECT_EQ(widget_->Levels.back(), 0.75f);
    // Four seconds pass the end of the countdown, and the next 0.6 cover the half-second tween.
    Run(4.0f);
    Run(0.6f);
    EXPECT_EQ(widget_->Levels.back(), 0.875f);
    EXPECT_EQ(world_.repository->GetLives(), Functional::Maybe::ToMaybe(std::int32_t{7}));
    widget_->Texts.clear();
    // Seven of eight lives still leaves one to recharge, so a second countdown must be ticking.
    Run(1.1f);
    ASSERT_FALSE(widget_->Texts.empty());
    EXPECT_THAT(widget_->Texts.back(), ::testing::StartsWith("Next in 14m"));
}

TEST_F(LivesWidgetPresenterTest, ADepositToTheMaximumShowsTheFullText) {
    world_.Store(7, clock_->Now());
    Populate();
    // Seven plus two would pass the maximum of eight, yet the bar must end at 1, not at 1.125.
    world_.service->DepositLives(2);
    Run(0.6f);
    EXPECT_EQ(widget_->Texts.back(), "Full");
    EXPECT_EQ(widget_->Levels.back(), 1.0f);
}

TEST_F(LivesWidgetPresenterTest, ADisabledWidgetStopsListeningAndCounting) {
    world_.Store(7, clock_->Now());
    Populate();
    widget_->Disable();
    widget_->Texts.clear();
    widget_->Levels.clear();
    // This life is consumed while nobody listens, and the countdown begun by Populate must be
    // silent for the two seconds too.
    world_.service->ConsumeLife();
    Run(2.0f);
    EXPECT_THAT(widget_->Texts, IsEmpty());
    EXPECT_THAT(widget_->Levels, IsEmpty());
    // The fixture's destructor disables the widget again, so the enabled state is restored first.
    widget_->Enable();
}

}  // namespace
}  // namespace Norvale::Features::Lives

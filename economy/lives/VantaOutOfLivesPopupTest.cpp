/*
 * Opens the popup the way a player without lives meets it: ConsumeAndPlay is run against an empty
 * store and the navigator brings the view up. The fixture registers scene templates for the popup
 * and its tooltip, fills the registry and keeps handles to the label and button. The two tests
 * then finish a scripted ad in either way and check the tooltip or the closing. Time moves by
 * frames run by hand.
 */
#include "app/di/DependencyManager.h"
#include "app/features/Feature.h"
#include "app/shared/clock/CountDown.h"
#include "app/shared/clock/DefaultClock.h"
#include "app/shared/ui/tooltips/TooltipWidget.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "economy/lives/ConsumeAndPlay.h"
#include "economy/lives/VantaOutOfLivesPopup.h"
#include "host/resources/FileResourceStore.h"
#include "platform_if/resources/Resources.h"
#include "testing/FeatureTestSupport.h"
#include "testing/LivesTestSupport.h"
#include "testing/NavigatorTestSupport.h"
#include "testing/ScopedWallClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace Norvale::Features::Lives {
namespace {

using Application::DependencyManager;
using ::testing::ElementsAre;

// The popup as the scene builds it, opened by the gate of a player without lives.
class VantaOutOfLivesPopupTest : public Norvale::Testing::NavigatorFixture {
  protected:
    // The members declared below are already built when this body runs, so the registry scope and
    // the lives world can be used here.
    VantaOutOfLivesPopupTest() {
        host.World().RegisterTemplate("NoVideoTooltip", [](Scene::World& world) {
            auto root = world.CreateUIObject("Tooltip");
            root->AddComponent<Application::SharedUI::TooltipWidget>()->SetTooltipTransform(
                &root->Transform());
            return root;
        });
        // The template runs only when the view is instantiated, so label_ and button_ stay null
        // until OpenByTheGate has opened the popup.
        host.World().RegisterTemplate(VantaOutOfLivesPopup::ViewId, [this](Scene::World& world) {
            auto root = world.CreateUIObject("OutOfLives");
            auto label = world.CreateUIObject("Countdown");
            label->Transform().SetParent(&root->Transform());
            auto button = world.CreateUIObject("WatchAd");
            button->Transform().SetParent(&root->Transform());
            label_ = label->AddComponent<UI::RichText>();
            button_ = button->AddComponent<UI::Button>();
            // Added last, since the popup takes the finished label and button; the two child
            // objects also fix its child count at two.
            root->AddComponent<VantaOutOfLivesPopup>(label_, button_, "NoVideoTooltip");
            return root;
        });
        navigator_ = Instant(MakeView("Dashboard"));
        navigator_->StartNavigation();
        // Everything from here on is resolved by the popup in Awake or Close, so it has to be
        // registered before the view opens.
        DependencyManager::RegisterInstance<Navigator>(navigator_);
        DependencyManager::RegisterInstance<LivesService>(world_.service);
        DependencyManager::RegisterInstance<Configurations>(
            std::make_shared<FixedConfigurations>());
        DependencyManager::RegisterInstance<Application::Clock>(clock_);
        DependencyManager::RegisterInstance<Application::CountDown>(
            std::make_shared<Application::CountDown>(clock_));
        DependencyManager::RegisterInstance<Ads::RewardedAdService>(ads_);
        DependencyManager::RegisterInstance<Metrics::MetricsService>(metrics_);
        DependencyManager::RegisterInstance<Application::SharedUI::LoaderView>(loader_);
        DependencyManager::RegisterInstance<Translation::Translator>(Testing::LivesTranslator());
        // No lives, with a time one second in the past, so that the countdown has already begun
        // when the popup opens.
        world_.Store(0, clock_->Now() - System::TimeSpan::FromSeconds(1));
        Take();
    }

    // Runs the gate with the Lives feature switched on and returns the popup it opened. The
    // callback fails the test if it is reached, because an empty store must lead to the popup
    // instead of to play.
    std::shared_ptr<VantaOutOfLivesPopup> OpenByTheGate() {
        auto toggles = std::make_shared<FeatureChecker::Testing::ScriptedToggles>(
            std::map<std::string, bool>{{FeatureChecker::Domain::Feature::Lives, true}});
        auto features = std::make_shared<FeatureChecker::Domain::FeatureService>(
            toggles, std::make_shared<FeatureChecker::Domain::ABTestingService>(
                         std::make_shared<FeatureChecker::Testing::ScriptedCampaign>(),
                         std::make_shared<Norvale::Testing::RecordingMetricsService>()));
        ConsumeAndPlay(world_.service, features, navigator_, loader_)
            .Execute([](const Functional::Maybe::Maybe<std::int32_t>&) { FAIL(); });
        // 40 frames of 0.01 s give the navigator 0.4 s to bring the view up.
        host.RunFrames(40, 0.01f);
        return Application::SharedUI::ViewProvider::GetOrInstantiate<VantaOutOfLivesPopup>(
            VantaOutOfLivesPopup::ViewId);
    }

    // Order matters: members are built from top to bottom and destroyed in reverse. The scopes
    // come first so that they outlive what is used inside them, and clock_ must precede world_,
    // which is built from it.
    Engine::ScopedResourceStore store_{std::make_shared<Host::FileResourceStore>()};
    Application::ScopedDependencyRegistry registry_;
    Application::SharedUI::ViewProvider::ScopedViewCache views_;
    Norvale::Testing::ScopedWallClock wallClock_{Norvale::Testing::UtcDate(2026, 6, 1, 10, 0, 0)};
    std::shared_ptr<Application::Clock> clock_ = std::make_shared<Application::DefaultClock>();
    Testing::LivesWorld world_{clock_};
    std::shared_ptr<Norvale::Testing::ScriptedRewardedAds> ads_ =
        std::make_shared<Norvale::Testing::ScriptedRewardedAds>();
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics_ =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    std::shared_ptr<Testing::RecordingLoaderView> loader_ =
        std::make_shared<Testing::RecordingLoaderView>();
    std::shared_ptr<Navigator> navigator_;
    std::shared_ptr<UI::RichText> label_;
    std::shared_ptr<UI::Button> button_;
};

TEST_F(VantaOutOfLivesPopupTest, ShowsTheNextChargeAndTheTooltipWhenNoVideoIsReady) {
    const auto popup = OpenByTheGate();
    ASSERT_NE(popup, nullptr);
    // The wait is fifteen minutes, less the one second by which the stored time lies in the past.
    EXPECT_EQ(label_->Text(), "Next life in 14m 59s");
    EXPECT_THAT(metrics_->Lines(), ElementsAre("out_of_lives_show"));

    EXPECT_TRUE(button_->Click());
    // An ad that finishes with false gives no reward and makes the popup show its tooltip.
    ads_->Finish(false);
    // The label and the button are children 0 and 1, so the tooltip, parented to the popup itself,
    // is the third child at index 2.
    ASSERT_EQ(popup->Transform().ChildCount(), 3u);
    const auto& tooltip = popup->Transform().GetChild(2);
    EXPECT_TRUE(tooltip.GameObject().ActiveSelf());
    EXPECT_EQ(tooltip.Position(), button_->Transform().Position());
}

TEST_F(VantaOutOfLivesPopupTest, AWatchedVideoClosesThePopup) {
    const auto popup = OpenByTheGate();
    button_->Click();
    ads_->Finish(true);
    host.RunFrames(40, 0.01f);
    // The store began at 0, so both lives come from the watched video.
    EXPECT_EQ(world_.repository->GetLives(), Functional::Maybe::ToMaybe(std::int32_t{2}));
    // The test's own pointer keeps the popup reachable, so closing is seen as its object turning
    // inactive.
    EXPECT_FALSE(popup->GameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Norvale::Features::Lives

/*
 * Exercises the gate with real lives rules and a real navigator, while the toggles, the clock and
 * the loader are test doubles. Each gate test stores a state where it needs one, runs the gate and
 * then advances frames to let the loading timer finish. Results are read from the recorded
 * callbacks, the loader's calls, the repository and the journal of view events. The last test
 * checks the registrations instead.
 */
#include "app/di/ContractAssertionException.h"
#include "app/di/DependencyManager.h"
#include "app/features/Feature.h"
#include "app/shared/ui/popups/PopUpsTransition.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "economy/lives/ConsumeAndPlay.h"
#include "economy/lives/LivesModule.h"
#include "host/resources/FileResourceStore.h"
#include "platform_if/resources/Resources.h"
#include "testing/FeatureTestSupport.h"
#include "testing/LivesTestSupport.h"
#include "testing/NavigatorTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Lives {
namespace {

using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;
using System::TimeSpan;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Holds a started navigator with a dashboard on it, so that a popup has a screen to open over.
class ConsumeAndPlayTest : public Norvale::Testing::NavigatorFixture {
  protected:
    ConsumeAndPlayTest() {
        // Registered under the id the gate asks for, so its view lookup yields a traced view that
        // writes to the journal.
        host.World().RegisterTemplate(
            ConsumeAndPlay::OutOfLivesPopupId, [this](Scene::World& world) {
                auto root = world.CreateUIObject("OutOfLives");
                root->AddComponent<Norvale::Testing::TracedView>(journal, "OutOfLives");
                return root;
            });
        navigator_ = Instant(MakeView("Dashboard"));
        navigator_->StartNavigation();
        // Discards the journal entries of the dashboard's own start, leaving later assertions with
        // what the gate caused.
        Take();
    }

    // Builds a FeatureService over a scripted toggle, so livesOn reaches the gate through
    // IsLivesEnabled. The gate keeps a weak reference to the navigator; the fixture's navigator_
    // is what keeps it alive.
    std::shared_ptr<ConsumeAndPlay> Gate(bool livesOn) {
        auto toggles = std::make_shared<FeatureChecker::Testing::ScriptedToggles>(
            std::map<std::string, bool>{{FeatureChecker::Domain::Feature::Lives, livesOn}});
        auto campaign = std::make_shared<FeatureChecker::Testing::ScriptedCampaign>();
        auto features = std::make_shared<FeatureChecker::Domain::FeatureService>(
            toggles, std::make_shared<FeatureChecker::Domain::ABTestingService>(
                         campaign, std::make_shared<Norvale::Testing::RecordingMetricsService>()));
        return std::make_shared<ConsumeAndPlay>(world_.service, features, navigator_, loader_);
    }

    // Frames of 10 ms for `seconds`.
    void Run(float seconds) { host.RunFrames(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }

    // Runs the gate, recording every call back.
    void Execute(ConsumeAndPlay& gate) {
        gate.Execute([this](const Maybe<std::int32_t>& lives) { calls_.push_back(lives); });
    }

    // Members are built in this order and destroyed in reverse, so the resource store and the view
    // cache outlast the objects declared below them.
    Engine::ScopedResourceStore store_{std::make_shared<Host::FileResourceStore>()};
    Application::SharedUI::ViewProvider::ScopedViewCache views_;
    Testing::LivesWorld world_;
    std::shared_ptr<Testing::RecordingLoaderView> loader_ =
        std::make_shared<Testing::RecordingLoaderView>();
    std::shared_ptr<Navigator> navigator_;
    std::vector<Maybe<std::int32_t>> calls_;
};

TEST_F(ConsumeAndPlayTest, WithLivesOffTheRaceStartsAtOnceWithoutALifeOrTheSpinner) {
    Execute(*Gate(false));
    EXPECT_THAT(calls_, ElementsAre(Maybe<std::int32_t>(Nothing)));
    // Still absent, which shows that the path with lives off did not write a count.
    EXPECT_FALSE(world_.repository->GetLives().HasValue());
    EXPECT_THAT(loader_->Calls, IsEmpty());
}

TEST_F(ConsumeAndPlayTest, TheLastLifeStartsTheRaceAfterHalfASecondUnderTheSpinner) {
    world_.Store(1, world_.clock->Now());
    Execute(*Gate(true));
    // The life is gone from the store at once, before the half second has run.
    EXPECT_EQ(world_.repository->GetLives(), ToMaybe(std::int32_t{0}));
    EXPECT_THAT(loader_->Calls, ElementsAre("Begin"));

    // 49 frames of 10 ms make 490 ms, just short of the 500 ms timer; the 2 frames that follow
    // reach 510 ms.
    Run(0.49f);
    EXPECT_THAT(calls_, IsEmpty());
    Run(0.02f);
    EXPECT_THAT(calls_, ElementsAre(ToMaybe(std::int32_t{1})));
    EXPECT_THAT(loader_->Calls, ElementsAre("Begin", "End"));
}

TEST_F(ConsumeAndPlayTest, TheRechargeIsAppliedBeforeTheLifeIsTaken) {
    world_.Store(0, world_.clock->Now());
    // 16 minutes hold one whole period of 15, so the stored 0 becomes 1, which the callback
    // reports and the consumption takes back to 0.
    world_.clock->Advance(TimeSpan::FromMinutes(16));
    Execute(*Gate(true));
    Run(0.6f);
    EXPECT_THAT(calls_, ElementsAre(ToMaybe(std::int32_t{1})));
    EXPECT_EQ(world_.repository->GetLives(), ToMaybe(std::int32_t{0}));
}

TEST_F(ConsumeAndPlayTest, WithoutALifeTheOutOfLivesPopupOpensAndTheRaceNeverStarts) {
    world_.Store(0, world_.clock->Now());
    // One minute short of a period, so nothing is credited and the consumption throws.
    world_.clock->Advance(TimeSpan::FromMinutes(14));
    Execute(*Gate(true));
    Run(2.0f);
    EXPECT_THAT(calls_, IsEmpty());
    EXPECT_THAT(loader_->Calls, IsEmpty());
    EXPECT_THAT(Take(),
                ElementsAre("Dashboard.ShownOverlay", "OutOfLives.Load", "OutOfLives.Appear"));
    EXPECT_THAT(Application::SharedUI::PopUpsTransition::CurrentOverlayViews(),
                ::testing::SizeIs(1));
}

TEST_F(ConsumeAndPlayTest, TheModuleRegistersTheRulesAndTheGate) {
    Application::ScopedDependencyRegistry registry;
    LivesModule().Initialize();
    // Registering a type a second time throws, so the exception proves that the module has already
    // registered it.
    EXPECT_THROW(Application::DependencyManager::Register<LivesService>(),
                 Application::ContractAssertionException);
    EXPECT_THROW(Application::DependencyManager::Register<ConsumeAndPlay>(),
                 Application::ContractAssertionException);
    EXPECT_EQ(Application::DependencyManager::Resolve<Configurations>()->Get().MaximumLives, 8);
}

}  // namespace
}  // namespace Norvale::Features::Lives

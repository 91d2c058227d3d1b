/*
 * Takes the widget through its whole life in a hosted scene: waking, following a spent life, being
 * switched off and being destroyed. The registry and the test share one bus, service and clock, so
 * a change made on the service can reach the widget through its presenter. Frames are run by hand
 * to let time pass.
 */
#include "app/di/DependencyManager.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/clock/CountDown.h"
#include "app/shared/clock/DefaultClock.h"
#include "economy/lives/VantaLivesWidget.h"
#include "host/scene/SceneHost.h"
#include "testing/LivesTestSupport.h"
#include "testing/ScopedWallClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace Norvale::Features::Lives {
namespace {

using Application::DependencyManager;

TEST(VantaLivesWidgetTest, BuildsItsPresenterFromTheRegistryAndFollowsTheLives) {
    Host::ScopedSceneHost host;
    Norvale::Testing::ScopedWallClock wallClock{Norvale::Testing::UtcDate(2026, 6, 1, 10, 0, 0)};
    Application::ScopedDependencyRegistry registry;
    std::shared_ptr<Application::Clock> clock = std::make_shared<Application::DefaultClock>();
    Testing::LivesWorld world{clock};
    // The registrations come before AddComponent because the widget resolves all of them in Awake.
    DependencyManager::RegisterInstance<Application::ApplicationEventBus>(world.bus);
    DependencyManager::RegisterInstance<LivesService>(world.service);
    DependencyManager::RegisterInstance<Configurations>(std::make_shared<FixedConfigurations>());
    DependencyManager::RegisterInstance<Application::CountDown>(
        std::make_shared<Application::CountDown>(clock));
    DependencyManager::RegisterInstance<Application::Clock>(clock);
    DependencyManager::RegisterInstance<Translation::Translator>(Testing::LivesTranslator());

    auto object = host.World().CreateUIObject("Lives");
    auto label = object->AddComponent<UI::RichText>();
    auto bar = object->AddComponent<UI::Image>();
    object->AddComponent<VantaLivesWidget>(label, bar);
    world.bus->Publish(Application::DashboardPopulatedEvent::Topic, nullptr);
    EXPECT_EQ(label->Text(), "Full");
    EXPECT_EQ(bar->FillAmount(), 1.0f);

    world.service->ConsumeLife();
    host.RunFrames(60, 0.01f);
    // 0.875 is 7/8: one life spent out of a full eight.
    EXPECT_EQ(bar->FillAmount(), 0.875f);

    object->SetActive(false);
    world.service->DepositLives(1);
    host.RunFrames(60, 0.01f);
    // The deposit would have filled the bar to 1 again; the unchanged 0.875 shows that a disabled
    // widget no longer follows.
    EXPECT_EQ(bar->FillAmount(), 0.875f);
    Scene::Destroy(*object);
    host.RunFrames(1, 0.01f);
}

}  // namespace
}  // namespace Norvale::Features::Lives

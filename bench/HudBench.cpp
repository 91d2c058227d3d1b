// The cost of a race frame with the HUD running: the panel's seconds label, the radial clock, the
// countdown's text tween, the feedback banner's wait and the coin counter's tween.

#include "app/di/DependencyManager.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/values/UserInventoryProvider.h"
#include "game/hud/currency/VantaRemainingCurrencyWidget.h"
#include "game/hud/timer/VantaTimerView.h"
#include "game/hud/timer/VantaTimerWidget.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "host/scene/SceneHost.h"
#include "platform_if/rx/BehaviorSubject.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/scene/World.h"
#include "testing/HudTestSupport.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Norvale;
using namespace Norvale::Features::Gameplay::Hud;

void RaceHudFrame(benchmark::State& state) {
    Host::ScopedSceneHost host;
    // The registry scope must exist before the registrations below, and those are made before any
    // widget is created, so a widget can resolve its services as it starts.
    Application::ScopedDependencyRegistry registry;
    Application::DependencyManager::Register<Application::ApplicationEventBus,
                                             Application::VantaApplicationEventBus>();
    Application::DependencyManager::RegisterInstance<Features::Audio::SoundFxController>(
        std::make_shared<Testing::Hud::RecordingSoundFx>());
    Application::DependencyManager::RegisterInstance<Application::UserInventoryProvider>(
        std::make_shared<Testing::Hud::EmptyInventory>());
    auto& world = host.World();

    auto view = world.CreateUIObject("Seconds")->AddComponent<VantaTimerView>();
    view->timerText = view->GameObject()->AddComponent<UI::Label>();

    auto clockRoot = world.CreateUIObject("RadialClock");
    // The object is switched off while the widget is added and its Fill and Text are assigned.
    // Switching it on afterwards means that the widget becomes active with both fields set. The
    // coin counter below is assembled the same way.
    clockRoot->SetActive(false);
    auto face = world.CreateUIObject("Clock");
    face->Transform().SetParent(&clockRoot->Transform());
    auto clock = clockRoot->AddComponent<VantaTimerWidget>();
    clock->Fill = face->AddComponent<UI::Image>();
    clock->Text = face->AddComponent<UI::Label>();
    clockRoot->SetActive(true);

    auto coins = world.CreateUIObject("Coins");
    coins->SetActive(false);
    auto counter = coins->AddComponent<VantaRemainingCurrencyWidget>();
    counter->amount = coins->AddComponent<UI::RichText>();
    // The huge duration keeps the counter's tween from finishing during the run, since a finished
    // tween would leave cheaper frames to measure.
    counter->SetAnimationDuration(1e6f);
    coins->SetActive(true);
    counter->SetAmount(1'000'000);

    auto bus = Application::DependencyManager::Resolve<Application::ApplicationEventBus>();
    Features::Gameplay::Core::Domain::Events::NewQuestionEvent question;
    // At 0.016 s a frame, a million seconds last 62.5 million frames, so the question's time does
    // not run out while timing.
    question.SecondsToAnswer = 1e6f;
    // Published after the clock and the counter are active, so whatever they subscribe to on
    // activation is already listening.
    bus->Publish(question.Topic, question);
    view->StartTimer(1e6f, [] {});
    // Two untimed frames let the first-frame work of the timers and tweens pass before measuring
    // starts.
    host.RunFrames(2, 0.016f);

    for (auto _ : state) host.RunFrames(1, 0.016f);
    benchmark::DoNotOptimize(clock->Fill->FillAmount());
}
BENCHMARK(RaceHudFrame);

}  // namespace

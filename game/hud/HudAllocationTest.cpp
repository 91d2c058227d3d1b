/*
 * Checks that the HUD's clocks and currency counter run without allocating memory once they are
 * going. The one test sets up a seconds label, a radial clock and a coin counter, starts them,
 * lets two frames pass uncounted and then counts allocations over 120 more.
 */
#include "game/hud/currency/VantaRemainingCurrencyWidget.h"
#include "game/hud/timer/VantaTimerView.h"
#include "game/hud/timer/VantaTimerWidget.h"
#include "game/race/Core/Domain/Events/RaceEvents.h"
#include "platform_if/rx/BehaviorSubject.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/scene/World.h"
#include "testing/AllocationCounter.h"
#include "testing/HudTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace Norvale::Features::Gameplay::Hud {
namespace {

class HudAllocationTest : public Norvale::Testing::Hud::HudTest {};

TEST_F(HudAllocationTest, RunningClocksAndCountersAllocateNothingPerFrame) {
    Application::DependencyManager::RegisterInstance<Application::UserInventoryProvider>(
        std::make_shared<Testing::Hud::EmptyInventory>());
    auto view = World().CreateUIObject("Seconds")->AddComponent<VantaTimerView>();
    view->timerText = view->GameObject()->AddComponent<UI::Label>();

    auto root = World().CreateUIObject("RadialClock");
    // Kept inactive until its parts are linked, so that the widget wakes with them in place. The
    // coins object below is built the same way.
    root->SetActive(false);
    auto face = World().CreateUIObject("Clock");
    face->Transform().SetParent(&root->Transform());
    auto clock = root->AddComponent<VantaTimerWidget>();
    clock->Fill = face->AddComponent<UI::Image>();
    clock->Text = face->AddComponent<UI::Label>();
    clock->animator = root->AddComponent<Animation::Animator>();
    root->SetActive(true);

    auto coins = World().CreateUIObject("Coins");
    coins->SetActive(false);
    auto counter = coins->AddComponent<VantaRemainingCurrencyWidget>();
    counter->amount = coins->AddComponent<UI::RichText>();
    counter->SetAnimationDuration(100);
    coins->SetActive(true);
    counter->SetAmount(5000);

    Core::Domain::Events::NewQuestionEvent question;
    question.SecondsToAnswer = 60;
    bus->Publish(question.Topic, question);
    view->StartTimer(60, [] {});
    // These two frames run before counting starts, so that one-off start-up work stays out of the
    // measurement.
    host.RunFrames(2, 1.0f / 60);
    // Whole seconds pass in these frames too: the labels change without allocating.
    EXPECT_EQ(Norvale::Testing::AllocationsOf([&] { host.RunFrames(120, 1.0f / 60); }), 0);
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::Hud

/*
 * Drives a real counter widget from a scripted inventory: a test sets amounts, runs time forward
 * and reads the label. The inventory is registered in the fixture's constructor, before any widget
 * exists, because a widget resolves it on waking. Animation length and item are chosen per widget,
 * so the same steps cover both the instant and the counting display.
 */
#include "game/hud/currency/VantaRemainingCurrencyWidget.h"
#include "platform_if/rx/BehaviorSubject.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/World.h"
#include "testing/HudTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace Norvale::Features::Gameplay::Hud {
namespace {

using Application::DependencyManager;
using Application::UserInventory;

// Built on a behavior subject, which hands its current value to each new subscriber, so a widget
// gets an amount as soon as it is enabled, without a new Set.
class ScriptedInventory final : public Application::UserInventoryProvider {
  public:
    Reactive::Observable<UserInventory> GetUserInventory() override {
        return inventory->AsObservable();
    }
    Functional::Maybe::Maybe<UserInventory> GetLastKnownUserInventory() const override {
        return Functional::Maybe::ToMaybe(inventory->Value());
    }
    // Replaces the whole inventory: items from an earlier call are gone, not merged.
    void Set(const std::string& item, std::int64_t amount) {
        UserInventory::ItemMap items;
        items.Add(item, amount);
        inventory->OnNext(UserInventory(std::move(items)));
    }

    std::shared_ptr<Reactive::BehaviorSubject<UserInventory>> inventory =
        std::make_shared<Reactive::BehaviorSubject<UserInventory>>(UserInventory::Empty());
};

class RemainingCurrencyTest : public Norvale::Testing::Hud::HudTest {
  protected:
    RemainingCurrencyTest() {
        DependencyManager::RegisterInstance<Application::UserInventoryProvider>(inventory);
    }

    std::shared_ptr<VantaRemainingCurrencyWidget> MakeWidget(float duration,
                                                             std::string currency = "coin") {
        auto object = World().CreateUIObject("Coins");
        // Kept inactive until the fields are filled in, since the widget reads its currency when
        // it wakes.
        object->SetActive(false);
        auto widget = object->AddComponent<VantaRemainingCurrencyWidget>();
        widget->amount = object->AddComponent<UI::RichText>();
        widget->currency = std::move(currency);
        widget->SetAnimationDuration(duration);
        object->SetActive(true);
        return widget;
    }

    // An empty label reads as 0, so tests that must tell the two apart compare the text itself.
    static int Shown(const VantaRemainingCurrencyWidget& widget) {
        return std::atoi(widget.amount->Text().c_str());
    }

    std::shared_ptr<ScriptedInventory> inventory = std::make_shared<ScriptedInventory>();
};

TEST_F(RemainingCurrencyTest, WithoutAnimationEveryChangeShowsAtOnceAndAbsentCoinsCountAHundred) {
    auto widget = MakeWidget(0);
    // The inventory is still empty here: the 100 comes from its lookup for coins, while a missing
    // gem below counts 0.
    EXPECT_EQ(widget->amount->Text(), "100");
    inventory->Set("coin", 7);
    EXPECT_EQ(widget->amount->Text(), "7");

    auto gems = MakeWidget(0, "gem");
    EXPECT_EQ(gems->amount->Text(), "0");
}

TEST_F(RemainingCurrencyTest, TheFirstAmountCountsUpFromZeroAndEachCountRoundsUp) {
    inventory->Set("coin", 100);
    auto widget = MakeWidget(1);
    EXPECT_EQ(widget->CurrentAmount(), 100);
    // The target is stored at once, but the label stays untouched until the count's first frame.
    EXPECT_EQ(widget->amount->Text(), "");
    Run(0.5f);
    EXPECT_EQ(Shown(*widget), 50);
    Run(0.51f);
    EXPECT_EQ(widget->amount->Text(), "100");

    inventory->Set("coin", 150);
    Run(0.01f);
    // After 0.01 s of a 1 s count from 100 to 150 the value is about 100.5, which rounds up to
    // 101.
    EXPECT_GE(Shown(*widget), 101);
    Run(1);
    EXPECT_EQ(widget->amount->Text(), "150");
}

TEST_F(RemainingCurrencyTest, ASecondChangeCountsFromTheFirstTargetWhileTheFirstCountRunsOn) {
    inventory->Set("coin", 100);
    auto widget = MakeWidget(1);
    Run(1.1f);
    inventory->Set("coin", 200);
    Run(0.5f);
    // This count starts from 200, the first target, not from the 150 or so on the label. It runs
    // from 0.5 s to 1.5 s after the first change, so the waits below, reaching 1.1 s and 1.6 s,
    // pass the end of each count in turn.
    inventory->Set("coin", 120);
    EXPECT_EQ(widget->CurrentAmount(), 120);
    // Both counts write the label until the first ends at 200; the second then ends at 120.
    Run(0.6f);
    Run(0.5f);
    EXPECT_EQ(widget->amount->Text(), "120");
}

TEST_F(RemainingCurrencyTest, DisablingStopsFollowingAndEnablingCountsFromTheLastAmount) {
    inventory->Set("coin", 10);
    auto widget = MakeWidget(0);
    widget->GameObject()->SetActive(false);
    inventory->Set("coin", 20);
    // The change to 20 came while the widget was disabled, so the label keeps 10.
    EXPECT_EQ(widget->amount->Text(), "10");
    widget->SetAnimationDuration(1);
    widget->GameObject()->SetActive(true);
    Run(0.5f);
    // Enabling delivers 20, and the count starts from the 10 last received: halfway is 15.
    EXPECT_EQ(Shown(*widget), 15);
    Run(0.6f);
    EXPECT_EQ(widget->amount->Text(), "20");
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::Hud

/*
 * Runs the safe-area components in a small world whose screen each test sets by hand. The usual
 * path is to set the screen, create a panel so that it wakes and fits itself, then compare its
 * anchors and the events collected in `told`. The screen has to be set before the panel is
 * created, because waking is when it is read. The simulated phones are checked separately as pixel
 * rectangles, and once together with a panel.
 */
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/RectTransform.h"
#include "platform_if/scene/World.h"
#include "toolkit/ui/safearea/SafeAreaFixer.h"
#include "toolkit/ui/safearea/SimulateSafeArea.h"
#include "toolkit/ui/safearea/SimulatedSafeAreas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvale::SafeAreaUtils {
namespace {

using Scene::Rect;
using Scene::Vector2;

// `current` makes `world` the one that World::Current() finds, which the simulated areas need. It
// is declared after `world`, so it is destroyed first and never refers to a dead world.
class SafeAreaTest : public ::testing::Test {
  protected:
    void Screen(int width, int height, Rect safeArea) {
        Scene::ScreenSettings screen;
        screen.width = width;
        screen.height = height;
        screen.safeArea = safeArea;
        world.SetScreen(screen);
    }
    // A panel made from a template, its flags and listener set before it wakes, as a stored
    // screen template would have them.
    std::shared_ptr<SafeAreaFixer> Panel(bool ignoreTop, bool ignoreBottom) {
        // The template captures the flags by reference, so it may only be used while this call
        // runs; instantiating it below, before returning, keeps to that. Each call registers the
        // name again with its own flags.
        world.RegisterTemplate("Panel", [&](Scene::World& w) {
            auto panel = w.CreateUIObject("Panel");
            auto fixer = panel->AddComponent<SafeAreaFixer>();
            fixer->SetIgnoreSafeAreaTop(ignoreTop);
            fixer->SetIgnoreSafeAreaBottom(ignoreBottom);
            // Added before the panel wakes; a listener added after Instantiate would miss the
            // event sent from Awake.
            fixer->OnSafeAreaApplied().AddListener([this](bool cut) { told.push_back(cut); });
            return panel;
        });
        return world.Instantiate<SafeAreaFixer>("Panel");
    }

    Scene::World world;
    Scene::ScopedCurrentWorld current{world};
    std::vector<bool> told;
};

// `cut` is the value the listener should be told. It concerns only the top and bottom anchors,
// after the ignore flags.
struct FitCase {
    const char* phone;
    int width;
    int height;
    Rect safeArea;
    bool ignoreTop;
    bool ignoreBottom;
    Vector2 anchorMin;
    Vector2 anchorMax;
    bool cut;
};

// The rectangles are x, y, width, height from the bottom left. The notch case starts at 102 and is
// 2202 high, so its top is 2304 and the anchors are 102 / 2436 and 2304 / 2436. Ignoring an edge
// moves only that edge to the screen's border: with the top ignored, the bottom band alone still
// reports true. The landscape case has insets only at the sides, so its x anchors move and the
// event says false.
TEST_F(SafeAreaTest, APanelFitsTheScreensSafeAreaWhenCreated) {
    const FitCase cases[] = {
        {"no insets", 1080, 1920, {0, 0, 1080, 1920}, false, false, {0, 0}, {1, 1}, false},
        {"notch and indicator",
         1125,
         2436,
         {0, 102, 1125, 2202},
         false,
         false,
         {0, 102.0f / 2436},
         {1, 2304.0f / 2436},
         true},
        {"notch and indicator, top ignored",
         1125,
         2436,
         {0, 102, 1125, 2202},
         true,
         false,
         {0, 102.0f / 2436},
         {1, 1},
         true},
        {"top inset only, top ignored",
         1080,
         2340,
         {0, 0, 1080, 2260},
         true,
         false,
         {0, 0},
         {1, 1},
         false},
        {"notch and indicator, both ignored",
         1125,
         2436,
         {0, 102, 1125, 2202},
         true,
         true,
         {0, 0},
         {1, 1},
         false},
        {"bottom indicator only, bottom ignored, top notch",
         1170,
         2532,
         {0, 68, 1170, 2353},
         false,
         true,
         {0, 0},
         {1, 2421.0f / 2532},
         true},
        {"landscape, sides only",
         2436,
         1125,
         {132, 0, 2172, 1125},
         false,
         false,
         {132.0f / 2436, 0},
         {2304.0f / 2436, 1},
         false},
    };
    for (const FitCase& c : cases) {
        // Each case makes a new panel in the same world, so events of earlier cases must go.
        told.clear();
        Screen(c.width, c.height, c.safeArea);
        auto fixer = Panel(c.ignoreTop, c.ignoreBottom);
        const Scene::RectTransform* rect = fixer->GetRectTransform();
        EXPECT_NEAR(rect->AnchorMin().x, c.anchorMin.x, 1e-6f) << c.phone;
        EXPECT_NEAR(rect->AnchorMin().y, c.anchorMin.y, 1e-6f) << c.phone;
        EXPECT_NEAR(rect->AnchorMax().x, c.anchorMax.x, 1e-6f) << c.phone;
        EXPECT_NEAR(rect->AnchorMax().y, c.anchorMax.y, 1e-6f) << c.phone;
        // Exactly one event per panel: creation applies the area once.
        EXPECT_THAT(told, ::testing::ElementsAre(c.cut)) << c.phone;
    }
}

TEST_F(SafeAreaTest, OffsetsStaySoAPanelWithoutOffsetsFillsTheSafeArea) {
    Screen(1125, 2436, {0, 102, 1125, 2202});
    auto panel = world.CreateUIObject("Panel");
    panel->GetRectTransform()->SetSizeDelta({-20, -40});
    panel->GetRectTransform()->SetAnchoredPosition({5, 6});
    // The component wakes as it is added to the live object, so the anchors are already set on the
    // next line.
    auto fixer = panel->AddComponent<SafeAreaFixer>();  // no listeners: tells nobody
    EXPECT_EQ(panel->GetRectTransform()->SizeDelta(), (Vector2{-20, -40}));
    EXPECT_EQ(panel->GetRectTransform()->AnchoredPosition(), (Vector2{5, 6}));
    // The top of the safe area is 102 + 2202 = 2304, and 2304 / 2436 = 0.9458.
    EXPECT_NEAR(panel->GetRectTransform()->AnchorMax().y, 0.9458128f, 1e-6f);
}

TEST_F(SafeAreaTest, ALaterScreenChangeKeepsTheAnchorsUntilAppliedAgain) {
    Screen(1080, 1920, {0, 0, 1080, 1920});
    auto fixer = Panel(false, false);
    Screen(1920, 1080, {0, 0, 1800, 1080});
    // Gives the component a frame in which it could react to the new screen; the anchors must
    // still be the old ones.
    world.UpdatePass(0.1f);
    EXPECT_EQ(fixer->GetRectTransform()->AnchorMax(), (Vector2{1, 1}));
    // The fractions come from the screen as it is now, 1920 by 1080: 1800 / 1920 = 0.9375 and (108
    // + 864) / 1080 = 0.9.
    fixer->ApplySafeArea({0, 108, 1800, 864});
    EXPECT_NEAR(fixer->GetRectTransform()->AnchorMax().x, 0.9375f, 1e-6f);
    EXPECT_NEAR(fixer->GetRectTransform()->AnchorMax().y, 0.9f, 1e-6f);
    // The first event is from creation on the full screen, the second from the explicit call.
    EXPECT_THAT(told, ::testing::ElementsAre(false, true));
}

// Anchors of 0.5 are what a new UI object starts with, so finding them shows that nothing was
// written. The listener hears nothing either, as the early return comes before the event.
TEST_F(SafeAreaTest, AScreenWithoutAreaLeavesThePanelAlone) {
    Screen(0, 0, {0, 0, 0, 0});
    auto fixer = Panel(false, false);
    EXPECT_EQ(fixer->GetRectTransform()->AnchorMin(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(fixer->GetRectTransform()->AnchorMax(), (Vector2{0.5f, 0.5f}));
    EXPECT_TRUE(told.empty());
}

struct SimulationCase {
    int width;
    int height;
    Simulator simulator;
    Rect pixels;
};

// Each result is the stored fraction times the screen size: 0.04187192 * 2436 is about 102. The
// square screen takes the landscape entry, since its width is not less than its height, and gives
// 0.054187194 * 1000 = 54.19.
TEST_F(SafeAreaTest, SimulatedPhonesGiveTheirSafeAreaInPixels) {
    const SimulationCase cases[] = {
        {1125, 2436, Simulator::iPhoneX, {0, 102, 1125, 2202}},
        {2436, 1125, Simulator::iPhoneX, {132, 63, 2172, 1062}},
        {1000, 1000, Simulator::iPhoneX, {54.187194f, 56, 891.62564f, 944}},  // square: landscape
        {1242, 2688, Simulator::iPhoneXsMax, {0, 102, 1242, 2454}},
        {2688, 1242, Simulator::iPhoneXsMax, {132, 63, 2424, 1179}},
        {1125, 2436, Simulator::None, {0, 0, 1125, 2436}},
    };
    const SimulatedSafeAreas simulated;
    for (const SimulationCase& c : cases) {
        // The real safe area is the full screen here, so any inset in the result comes from the
        // simulation.
        Screen(c.width, c.height,
               {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
        const Rect r = simulated.GetSimulatedSafeAreaFor(c.simulator);
        const std::string label = std::to_string(c.width) + "x" + std::to_string(c.height) +
                                  " simulator " + std::to_string(static_cast<int>(c.simulator));
        // The fractions are rounded, so the pixels are compared to a hundredth.
        EXPECT_NEAR(r.x, c.pixels.x, 1e-2f) << label;
        EXPECT_NEAR(r.y, c.pixels.y, 1e-2f) << label;
        EXPECT_NEAR(r.width, c.pixels.width, 1e-2f) << label;
        EXPECT_NEAR(r.height, c.pixels.height, 1e-2f) << label;
    }
}

// The pixel rectangle of the simulation goes straight into ApplySafeArea, and dividing by the same
// screen gives back the stored fractions: 0.0419 at the bottom and 0.0419 + 0.9039 = 0.9458 at the
// top.
TEST_F(SafeAreaTest, TheIPhoneXPortraitSimulationCutsTopAndBottom) {
    Screen(1125, 2436, {0, 0, 1125, 2436});
    auto fixer = Panel(false, false);
    fixer->ApplySafeArea(SimulatedSafeAreas().GetSimulatedSafeAreaFor(Simulator::iPhoneX));
    EXPECT_NEAR(fixer->GetRectTransform()->AnchorMin().y, 0.0419f, 1e-4f);
    EXPECT_NEAR(fixer->GetRectTransform()->AnchorMax().y, 0.9458f, 1e-4f);
    EXPECT_THAT(told, ::testing::ElementsAre(false, true));
}

// Destruction waits for the end of the frame, so the component is still alive right after it wakes
// and the whole object is gone after EndOfFrame.
TEST_F(SafeAreaTest, TheSimulatorRemovesItselfOutsideTheEditor) {
    auto object = world.CreateUIObject("Simulator");
    auto simulator = object->AddComponent<SimulateSafeArea>();
    EXPECT_TRUE(Scene::IsAlive(simulator));
    world.EndOfFrame();
    EXPECT_FALSE(Scene::IsAlive(object));
}

}  // namespace
}  // namespace Norvale::SafeAreaUtils

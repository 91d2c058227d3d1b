/*
 * Checks the behaviour of widgets through their public calls: clicks and the groups that block
 * them, change events, clamped values, canvas sizing and layout rebuilds. Tests usually attach a
 * listener that records into a list, drive the widget, then compare the whole list, which catches
 * extra events as well as absent ones. The fixture gives each test a new world, and the canvas
 * scaling test reuses that fixture with a table of screens.
 */
#include "platform_if/scene/World.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Canvas.h"
#include "platform_if/ui/CanvasGroup.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/InputField.h"
#include "platform_if/ui/LayoutGroup.h"
#include "platform_if/ui/ScrollRect.h"
#include "platform_if/ui/Toggle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvale::UI {
namespace {

using ::testing::ElementsAre;

class WidgetsTest : public ::testing::Test {
  protected:
    Scene::World world;
    // Needs world to be constructed first and still alive when it is destroyed, so it must stay
    // declared below it.
    Scene::ScopedCurrentWorld current{world};
};

TEST_F(WidgetsTest, ButtonClicksOnlyWhenActiveEnabledInteractableAndNotInABlockingGroup) {
    auto panel = world.CreateUIObject("Panel");
    auto group = panel->AddComponent<CanvasGroup>();
    auto object = world.CreateUIObject("Play");
    object->Transform().SetParent(&panel->Transform(), false);
    auto button = object->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });

    EXPECT_TRUE(button->Click());
    button->SetInteractable(false);
    EXPECT_FALSE(button->Click());
    button->SetInteractable(true);
    group->SetInteractable(false);
    EXPECT_FALSE(button->Click());
    // The button's own object is looked at before the panel, so this group ends the search before
    // the blocking one is reached.
    object->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_TRUE(button->Click());
    // An inactive parent makes the button inactive too, which no group setting can override. The
    // two accepted clicks are the first one and the one after the parent groups were ignored.
    panel->SetActive(false);
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, ListenersMayRemoveThemselvesWhileTheEventRuns) {
    Scene::Event<> event;
    std::vector<int> calls;
    // Declared ahead of the registration so that the listener can capture it by reference and
    // dispose of itself.
    Reactive::DisposablePtr first;
    first = event.AddListener([&] {
        calls.push_back(1);
        first->Dispose();
        event.AddListener([&] { calls.push_back(3); });
    });
    event.AddListener([&] { calls.push_back(2); });
    event.Invoke();
    event.Invoke();
    // The first round gives 1, 2: the listener added during it has to wait. The second gives 2, 3,
    // because the first listener has gone.
    EXPECT_THAT(calls, ElementsAre(1, 2, 2, 3));
    EXPECT_EQ(event.ListenerCount(), 2u);
}

TEST_F(WidgetsTest, ToggleAndInputRaiseChangesOnlyWhenTheValueChanges) {
    auto object = world.CreateUIObject("Form");
    auto toggle = object->AddComponent<Toggle>();
    std::vector<bool> states;
    toggle->OnValueChanged().AddListener([&](bool on) { states.push_back(on); });
    // A toggle starts on, so this changes nothing and raises nothing.
    toggle->SetIsOn(true);
    toggle->Click();
    // Turns the toggle back on silently, so the next call is a real change and records the second
    // false.
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(false);
    EXPECT_THAT(states, ElementsAre(false, false));

    auto input = object->AddComponent<InputField>();
    input->SetCharacterLimit(4);
    std::vector<std::string> edits;
    input->OnValueChanged().AddListener([&](const std::string& text) { edits.push_back(text); });
    input->OnEndEdit().AddListener(
        [&](const std::string& text) { edits.push_back("end " + text); });
    input->Type("ñu");
    // Typing appends: "ñu" plus "ñuño" is six code points, cut to "ñuñu". Setting that same text
    // next therefore raises nothing.
    input->Type("ñuño");  // cut to four code points, never inside one
    input->SetText("ñuñu");
    input->EndEdit();
    EXPECT_THAT(edits, ElementsAre("ñu", "ñuñu", "end ñuñu"));
}

TEST_F(WidgetsTest, ImageFillAndScrollPositionAreClampedToTheirRange) {
    auto object = world.CreateUIObject("Bar");
    auto image = object->AddComponent<Image>();
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->FillAmount(), 1.0f);
    image->SetFillAmount(-1);
    EXPECT_EQ(image->FillAmount(), 0.0f);
    auto scroll = object->AddComponent<ScrollRect>();
    std::vector<Scene::Vector2> moves;
    scroll->OnValueChanged().AddListener([&](Scene::Vector2 p) { moves.push_back(p); });
    // A real move, because the scroll position starts at (0, 1). The next call clamps -2 to 0,
    // where it already is, so a single event is recorded.
    scroll->SetNormalizedPosition({0, 0});
    scroll->SetVerticalNormalizedPosition(-2);
    EXPECT_THAT(moves, ElementsAre(Scene::Vector2{0, 0}));
}

struct ScreenCase {
    int width;
    int height;
    float match;
    Scene::Vector2 canvasSize;
};

// Adds the parameter interface to the existing fixture, so the world and its scope are set up the
// same way for each screen.
class CanvasScalingTest : public WidgetsTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasScalingTest, RootCanvasTakesTheScreenInReferenceUnits) {
    const ScreenCase& c = GetParam();
    world.SetScreen({c.width, c.height, {0, 0, float(c.width), float(c.height)}, 440});
    auto object = world.CreateObject("ViewsCanvas");
    auto canvas = object->AddComponent<Canvas>();
    auto scaler = object->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1152, 2048});
    scaler->SetMatchWidthOrHeight(c.match);
    // Read without a world pass, so the scaler's setters must have resized the canvas by now.
    const Scene::Vector2 size = object->GetRectTransform()->SizeDelta();
    EXPECT_NEAR(size.x, c.canvasSize.x, 0.01f);
    EXPECT_NEAR(size.y, c.canvasSize.y, 0.01f);
    EXPECT_TRUE(canvas->IsRootCanvas());
}

// Match 1 scales by height and 0 by width. For 1080 by 2340 at match 0 the scale is 1080 / 1152 =
// 0.9375, so the height is 2340 / 0.9375 = 2496. In the last case both axes give 0.9375, so the
// blend does not alter the result.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalingTest,
                         ::testing::Values(ScreenCase{1080, 1920, 1, {1152, 2048}},
                                           ScreenCase{1080, 2340, 0, {1152, 2496}},
                                           ScreenCase{1536, 2048, 1, {1536, 2048}},
                                           ScreenCase{1080, 1920, 0.5f, {1152, 2048}}));

TEST_F(WidgetsTest, NestedCanvasIsNotResizedAndFindsItsRoot) {
    auto root = world.CreateObject("Root");
    auto rootCanvas = root->AddComponent<Canvas>();
    auto inner = world.CreateUIObject("Inner");
    inner->Transform().SetParent(&root->Transform(), false);
    inner->GetRectTransform()->SetSizeDelta({10, 20});
    auto innerCanvas = inner->AddComponent<Canvas>();
    // Gives the canvases a frame in which a wrongly resized inner one would show.
    world.UpdatePass(0.016f);
    EXPECT_EQ(inner->GetRectTransform()->SizeDelta(), (Scene::Vector2{10, 20}));
    EXPECT_FALSE(innerCanvas->IsRootCanvas());
    EXPECT_EQ(innerCanvas->RootCanvas(), rootCanvas);
}

TEST_F(WidgetsTest, ForcedLayoutRebuildReachesEveryGroupBelow) {
    auto root = world.CreateUIObject("List");
    auto vertical = root->AddComponent<VerticalLayoutGroup>();
    auto cell = world.CreateUIObject("Grid");
    cell->Transform().SetParent(&root->Transform(), false);
    // A forced rebuild must reach groups on inactive objects as well, and run each of them once.
    cell->SetActive(false);
    auto grid = cell->AddComponent<GridLayoutGroup>();
    LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    EXPECT_EQ(vertical->RebuildCount(), 1);
    EXPECT_EQ(grid->RebuildCount(), 1);
}

}  // namespace
}  // namespace Norvale::UI

/*
 * Tests the visual components and helpers against a scene host, where frames pass only through
 * RunFrames and animators are also moved by hand with Advance. Several tests build their object
 * inactive, set up its components and then activate it, because the code under test does its work
 * in Awake or OnEnable and would otherwise run before its settings are in place. Waits on
 * animators have a fixture of their own, which adds a small controller to the common scene.
 */
#include "app/shared/ui/visuals/AnimatorExtensions.h"
#include "app/shared/ui/visuals/GridCellSizeFitter.h"
#include "app/shared/ui/visuals/MaterialApplier.h"
#include "app/shared/ui/visuals/SceneObjectOperations.h"
#include "app/shared/ui/visuals/SimpleVfx.h"
#include "app/shared/ui/visuals/TintableGroup.h"
#include "app/shared/ui/visuals/UIParticleSizeFixer.h"
#include "host/scene/SceneHost.h"
#include "platform_if/animation/UIParticle.h"
#include "platform_if/ui/Canvas.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/LayoutGroup.h"
#include "platform_if/ui/Text.h"
#include "testing/LoggedErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Application::SharedUI {
namespace {

using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives each test a fresh scene host and a short way to build hierarchies.
class VisualsTest : public ::testing::Test {
  protected:
    std::shared_ptr<Scene::GameObject> Child(Scene::GameObject& parent, const std::string& name) {
        auto child = host_.World().CreateUIObject(name);
        child->Transform().SetParent(&parent.Transform(), false);
        return child;
    }

    Host::ScopedSceneHost host_;
};

// NewColor reaches the graphics within the call, so red is checked without a frame; SetColor only
// stores the colour, so blue and white each need one frame. The override outlives the blue phase
// and returns with white.
TEST_F(VisualsTest, AnOverrideShowsOnlyWhileTheGroupColourIsWhite) {
    auto object = host_.World().CreateUIObject("Badge");
    const auto icon = object->AddComponent<UI::Image>();
    const auto label = object->AddComponent<UI::Label>();
    const auto group = object->AddComponent<TintableGroup>();
    group->SetTintableGraphics({icon, label});
    const Scene::Color red{1, 0, 0, 1};
    const Scene::Color blue{0, 0, 1, 1};

    group->NewColor(red);
    EXPECT_EQ(icon->Color(), red);
    EXPECT_EQ(label->Color(), red);
    group->SetColor(blue);
    host_.RunFrames(1, 0.02f);
    EXPECT_EQ(icon->Color(), blue);
    group->SetColor(Scene::Color::White());
    host_.RunFrames(1, 0.02f);
    EXPECT_EQ(icon->Color(), red);
    // A colour a hair's breadth from the applied one counts as the same.
    icon->SetColor(Scene::Color::Black());
    // The black was put on the icon behind the group's back, so it stays only if Update applies
    // nothing. The blue part is 0.000001 off the applied white, which Color's comparison takes as
    // equal.
    group->SetColor({1, 1, 1.000001f, 1});
    host_.RunFrames(1, 0.02f);
    EXPECT_EQ(icon->Color(), Scene::Color::Black());
}

// Each case starts from cells of 100 by 100 in a rectangle of 300 by 200. Seven children in 3
// columns make 7 / 3 = 2 rows, so 300 / 3 by 200 / 2. The last case has 8 / 4 = 2 columns and 4
// rows, so 300 / 2 = 150 by 200 / 4 = 50.
TEST_F(VisualsTest, GridCellsFitTheRectangleByTheFixedCount) {
    struct Case {
        UI::GridLayoutGroup::Constraint constraint;
        int count;
        int children;
        Scene::Vector2 cell;
    };
    using Constraint = UI::GridLayoutGroup::Constraint;
    const std::vector<Case> cases{
        {Constraint::FixedColumnCount, 3, 7, {100, 100}},
        {Constraint::FixedColumnCount, 3, 2, {100, 100}},  // no rows: unchanged
        {Constraint::FixedRowCount, 2, 6, {100, 100}},     // 3 columns of 100, 2 rows of 100
        {Constraint::FixedRowCount, 4, 8, {150, 50}},
    };
    for (const auto& c : cases) {
        auto object = host_.World().CreateUIObject("Grid");
        // Inactive until the size, constraint and children are set, as the fitter reads them all
        // when it is enabled.
        object->SetActive(false);
        object->GetRectTransform()->SetSizeDelta({300, 200});
        const auto grid = object->AddComponent<UI::GridLayoutGroup>();
        grid->SetCellSize({100, 100});
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        for (int i = 0; i < c.children; ++i) Child(*object, "Cell");
        object->AddComponent<GridCellSizeFitter>();
        object->SetActive(true);
        EXPECT_EQ(grid->CellSize().x, c.cell.x) << c.count << " " << c.children;
        EXPECT_EQ(grid->CellSize().y, c.cell.y) << c.count << " " << c.children;
    }
}

// The constraint is left at its default, which the logged name shows to be Flexible. Fit returns
// before touching the grid, so no rebuild is marked.
TEST_F(VisualsTest, AFlexibleGridIsNotSupported) {
    auto object = host_.World().CreateUIObject("Grid");
    object->SetActive(false);
    const auto grid = object->AddComponent<UI::GridLayoutGroup>();
    object->AddComponent<GridCellSizeFitter>();
    const auto errors = Testing::ErrorsLoggedDuring([&] { object->SetActive(true); });
    EXPECT_THAT(errors,
                ElementsAre("[GridCellSizeFitter] Grid constraint not supported: Flexible"));
    EXPECT_FALSE(grid->IsMarkedForRebuild());
}

// The object is active here, so adding the fitter enables it and fits at once.
TEST_F(VisualsTest, AFittedGridIsMarkedForRebuildingOnlyWhenItsSizeChanged) {
    auto object = host_.World().CreateUIObject("Grid");
    const auto grid = object->AddComponent<UI::GridLayoutGroup>();
    grid->SetConstraint(UI::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(1);
    Child(*object, "Cell");
    const auto fitter = object->AddComponent<GridCellSizeFitter>();
    EXPECT_TRUE(grid->IsMarkedForRebuild());
    // Clears the mark, so that a mark seen later can only come from a new fit.
    grid->Rebuild();
    // Switching off and on runs OnEnable again; with the size unchanged it returns before Fit.
    fitter->SetEnabled(false);
    fitter->SetEnabled(true);
    EXPECT_FALSE(grid->IsMarkedForRebuild());
    // One column and one child make 1 / 1 = 1 row, so the cell takes the whole new rectangle, 50
    // by 40.
    object->GetRectTransform()->SetSizeDelta({50, 40});
    fitter->SetEnabled(false);
    fitter->SetEnabled(true);
    EXPECT_EQ(grid->CellSize().x, 50);
    EXPECT_EQ(grid->CellSize().y, 40);
}

// The holder's world scale is 2 * 3 = 6; over the canvas's 2 that measures 3, and over the
// original 1.5 the particles get 2. The inactive effect must get the same.
TEST_F(VisualsTest, ParticlesFollowTheObjectsScaleOverTheRootCanvas) {
    auto canvasObject = host_.World().CreateUIObject("Canvas");
    canvasObject->AddComponent<UI::Canvas>();
    canvasObject->Transform().SetLocalScale({2, 2, 2});
    auto holder = Child(*canvasObject, "Holder");
    holder->Transform().SetLocalScale({3, 3, 3});
    auto effect = Child(*holder, "Effect");
    const auto particle = effect->AddComponent<Animation::UIParticle>();
    auto hidden = Child(*holder, "Hidden");
    hidden->SetActive(false);
    const auto hiddenParticle = hidden->AddComponent<Animation::UIParticle>();

    holder->SetActive(false);
    const auto fixer = holder->AddComponent<UIParticleSizeFixer>();
    // Set before activation: the setter does not recalculate, and Awake divides by this value.
    fixer->SetOriginalScale(1.5f);
    holder->SetActive(true);
    EXPECT_FLOAT_EQ(fixer->CurrentScale(), 3);
    EXPECT_FLOAT_EQ(particle->Scale(), 2);
    EXPECT_FLOAT_EQ(hiddenParticle->Scale(), 2);

    // The measure moves by 0.0005, under the 0.001 limit, so Update leaves the particles alone.
    holder->Transform().SetLocalScale({3.0005f, 3, 3});
    host_.RunFrames(1, 0.02f);
    EXPECT_FLOAT_EQ(particle->Scale(), 2);
    // World scale 12 over the canvas's 2 measures 6, and 6 / 1.5 = 4.
    holder->Transform().SetLocalScale({6, 6, 6});
    host_.RunFrames(1, 0.02f);
    EXPECT_FLOAT_EQ(particle->Scale(), 4);
}

// The graphic on the applier's own object must be reached as well as the one on its child.
TEST_F(VisualsTest, AMaterialGoesOnEveryActiveGraphicBelowAndComesOff) {
    auto root = host_.World().CreateUIObject("Root");
    const auto own = root->AddComponent<UI::Image>();
    const auto below = Child(*root, "Label")->AddComponent<UI::Label>();
    const auto applier = root->AddComponent<MaterialApplier>();
    applier->SetMaterial("Materials/Grey");
    applier->Apply();
    EXPECT_EQ(own->Material(), "Materials/Grey");
    EXPECT_EQ(below->Material(), "Materials/Grey");
    applier->Unapply();
    EXPECT_EQ(own->Material(), "");
    EXPECT_EQ(below->Material(), "");
}

// The same copy must survive hiding, showing and disabling.
TEST_F(VisualsTest, AnEffectIsMadeOnceAndRestartsWhenShown) {
    host_.World().RegisterTemplate(
        "Vfx/Sparkle", [](Scene::World& world) { return world.CreateUIObject("Sparkle"); });
    auto object = host_.World().CreateUIObject("Chest");
    object->SetActive(false);
    const auto vfx = object->AddComponent<SimpleVfx>();
    // The name must be set before activation, since Awake makes the copy and does so only once.
    vfx->SetVfxTemplate("Vfx/Sparkle");
    vfx->SetAutoplay(true);
    object->SetActive(true);
    const auto instance = vfx->Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Transform().Parent(), &object->Transform());
    EXPECT_TRUE(instance->ActiveSelf());
    vfx->Hide();
    EXPECT_FALSE(instance->ActiveSelf());
    vfx->Show();
    EXPECT_TRUE(instance->ActiveSelf());
    EXPECT_EQ(vfx->Instance(), instance);
    // Disabling the object must also switch off the copy's own flag, through OnDisable, which is
    // why ActiveSelf is checked.
    object->SetActive(false);
    EXPECT_FALSE(instance->ActiveSelf());
    // Awake, OnEnable, Show, Hide and OnDisable have all asked for the copy by now, yet there is
    // one child.
    EXPECT_EQ(object->Transform().ChildCount(), 1u);
}

// Awake, OnEnable and the explicit Show each ask for the copy, but the name is logged once. No
// template name is set, so Instance stays null.
TEST_F(VisualsTest, AnEffectWithoutTemplateLogsItsObjectsName) {
    auto object = host_.World().CreateUIObject("Chest");
    object->SetActive(false);
    const auto vfx = object->AddComponent<SimpleVfx>();
    const auto errors = Testing::ErrorsLoggedDuring([&] {
        object->SetActive(true);
        vfx->Show();
    });
    EXPECT_THAT(errors, ElementsAre("Chest"));
    EXPECT_EQ(vfx->Instance(), nullptr);
}

// Adds an animator whose controller goes from Idle to Out on the trigger "out", and from Out to
// the exit state without needing a trigger.
class AnimatorWaitTest : public VisualsTest {
  protected:
    AnimatorWaitTest() {
        auto controller = std::make_shared<Animation::AnimatorController>();
        controller->states = {{"Idle", nullptr, 1, true, 1}, {"Out", nullptr, 1, true, 1}};
        controller->parameters = {{"out", Animation::ParameterType::Trigger, false}};
        controller->transitions = {Animation::AnimatorTransition("Idle", "Out", {{{}, "out"}}),
                                   Animation::AnimatorTransition(
                                       "Out", Animation::AnimatorController::kExitState, {}, 0.9f)};
        controller_ = controller;
        animator_ = host_.World().CreateObject("Animated")->AddComponent<Animation::Animator>();
        animator_->SetController(controller_);
    }

    // Kept so that a test can change the controller after the animator has been given it.
    std::shared_ptr<Animation::AnimatorController> controller_;
    std::shared_ptr<Animation::Animator> animator_;
};

// The first wait ends by the threshold: 0.5 is short of 0.9, and 0.5 + 0.45 = 0.95 is past it. The
// second can end only by starting over, as the times seen stay below 2.0.
TEST_F(AnimatorWaitTest, AStateCompletesAtTheThresholdOrWhenItStartsOver) {
    int done = 0;
    auto handle = AnimatorExtensions::OnStateComplete(animator_, 0.9f, ToMaybe(std::string("Idle")))
                      .Subscribe([&](const Reactive::Unit&) { ++done; });
    animator_->Advance(0.5f);
    EXPECT_EQ(done, 0);
    animator_->Advance(0.45f);
    EXPECT_EQ(done, 1);

    int wrapped = 0;
    // Nothing accepts a state of any name. This wait begins with the animator at 0.95, where the
    // first one left it.
    auto again = AnimatorExtensions::OnStateComplete(animator_, 2.0f, Nothing)
                     .Subscribe([&](const Reactive::Unit&) { ++wrapped; });
    animator_->Advance(0.04f);  // 0.99
    EXPECT_EQ(wrapped, 0);
    animator_->Advance(0.02f);  // wraps to 0.01
    EXPECT_EQ(wrapped, 1);
    // A further update after the match must not count again.
    animator_->Advance(0.5f);
    EXPECT_EQ(wrapped, 1);
}

// The trigger count is checked before any Advance, since the trigger is set by the call itself.
TEST_F(AnimatorWaitTest, ATriggerIsFiredAndItsTargetStateWaitedFor) {
    int done = 0;
    auto handle =
        AnimatorExtensions::SetTriggerAndWaitCompletion(
            animator_, Animation::Animator::StringToHash("out"), 0.5f, ToMaybe(std::string("Out")))
            .Subscribe([&](const Reactive::Unit&) { ++done; });
    EXPECT_EQ(animator_->TriggerSetCount("out"), 1);
    // Idle passes the threshold of 0.5 here, but its name is not the awaited one, so nothing is
    // counted.
    animator_->Advance(0.6f);  // Idle updates, then the trigger takes it to Out
    EXPECT_EQ(done, 0);
    // Now Out is the state being updated, and 0.6 is past 0.5.
    animator_->Advance(0.6f);
    EXPECT_EQ(done, 1);
}

// No Advance is needed: the unit arrives during Subscribe. The flag is cleared first because
// OnStateComplete looks at the observer when it is called.
TEST_F(AnimatorWaitTest, WithoutTheObserverBehaviourAWaitYieldsAtOnce) {
    controller_->observesStateMachine = false;
    int done = 0;
    auto handle = AnimatorExtensions::OnStateComplete(animator_, 0.9f, Nothing)
                      .Subscribe([&](const Reactive::Unit&) { ++done; });
    EXPECT_EQ(done, 1);
}

// The trigger takes the machine to Out, and from there it leaves by itself. Ten small steps give
// it time to pass through both transitions and go on running, while the count must stay at one.
TEST_F(AnimatorWaitTest, TheMachinesExitIsHeardOnce) {
    int exits = 0;
    auto handle =
        AnimatorExtensions::OnExit(animator_).Subscribe([&](const Reactive::Unit&) { ++exits; });
    animator_->SetTrigger("out");
    for (int i = 0; i < 10; ++i) animator_->Advance(0.3f);
    EXPECT_EQ(exits, 1);
    handle->Dispose();
}

// Covers a nested object, a root, whose path is its bare name, and null, which gives Nothing.
TEST_F(VisualsTest, PathsRunFromTheRootDownAndChildrenGoTogether) {
    auto canvas = host_.World().CreateUIObject("Canvas");
    auto panel = Child(*canvas, "Panel");
    auto button = Child(*panel, "Button");
    Child(*panel, "Label");
    EXPECT_EQ(SceneObjectOperations::PrintPathInHierarchy(button).Value(), "Canvas/Panel/Button");
    EXPECT_EQ(SceneObjectOperations::PrintPathInHierarchy(canvas).Value(), "Canvas");
    EXPECT_TRUE(SceneObjectOperations::PrintPathInHierarchy(nullptr).IsNothing());

    SceneObjectOperations::DestroyAllChildren(*panel);
    // Destruction takes effect at the end of the frame, so one frame must pass before the checks.
    // Only what lies below the panel goes; the panel itself stays, with no children left.
    host_.RunFrames(1, 0.02f);
    EXPECT_FALSE(button->IsAlive());
    EXPECT_TRUE(panel->IsAlive());
    EXPECT_EQ(panel->Transform().ChildCount(), 0u);
}

}  // namespace
}  // namespace Norvale::Application::SharedUI

/*
 * Checks canvas creation through the builder, and the resizer that adjusts a canvas's scaler to
 * the screen. Every test gets its own scene world, made current for its duration, so canvases and
 * event systems from one test are not found by the next. The tests cover default settings, sharing
 * by id, replacement after destruction, the single event system and the choice between matching
 * width and height.
 */
#include "platform_if/scene/World.h"
#include "platform_if/ui/EventSystem.h"
#include "toolkit/ui/CanvasBuilder.h"
#include "toolkit/ui/CanvasResizer.h"

#include <gtest/gtest.h>

namespace Norvale::Canvases::VantaDelivery::Builder {
namespace {

// The world is declared first so that it outlives the scope that makes it current.
class CanvasBuilderTest : public ::testing::Test {
  protected:
    Scene::World world;
    Scene::ScopedCurrentWorld current{world};
};

TEST_F(CanvasBuilderTest, CreatesACanvasWithItsScalerHitTesterAndDefaults) {
    auto canvas = CanvasBuilder::GetCanvas().Create();
    auto object = canvas->GameObject();
    EXPECT_EQ(object->Name(), "Default Canvas");
    EXPECT_EQ(object->Transform().Parent(), nullptr);
    EXPECT_EQ(canvas->GetRenderMode(), UI::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->SortingOrder(), 0);
    auto scaler = object->GetComponent<UI::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->UiScaleMode(), UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->ReferenceResolution(), (Scene::Vector2{1536, 2048}));
    EXPECT_EQ(scaler->GetScreenMatchMode(), UI::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 1.0f);
    EXPECT_EQ(scaler->ReferencePixelsPerUnit(), 100.0f);
    EXPECT_NE(object->GetComponent<UI::GraphicRaycaster>(), nullptr);
}

TEST_F(CanvasBuilderTest, TheSameIdGivesTheSameLiveCanvasWhateverTheOtherSettings) {
    auto camera = world.CreateObject("Camera")->AddComponent<Scene::Camera>();
    auto first = CanvasBuilder::GetCanvas()
                     .WithId("views")
                     .WithName("ViewsCanvas")
                     .WithReferenceResolution(1152, 2048)
                     .WithRenderMode(UI::RenderMode::ScreenSpaceCamera, camera)
                     .Create();
    auto second = CanvasBuilder::GetCanvas().WithId("views").WithName("Other").Create();
    // The second request's name and default settings are ignored: the canvas keeps its first name
    // and its camera.
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->GameObject()->Name(), "ViewsCanvas");
    EXPECT_EQ(second->WorldCamera(), camera);

    // Reusing one builder shows that the id alone selects the canvas: "a" twice gives one canvas,
    // and "b" gives another.
    auto builder = CanvasBuilder::GetCanvas().WithId("a");
    auto a = builder.Create();
    EXPECT_EQ(builder.Create(), a);
    EXPECT_NE(builder.WithId("b").Create(), a);
}

TEST_F(CanvasBuilderTest, ADestroyedCanvasIsMadeAnewWithTheSettingsOfTheNextRequest) {
    auto original = CanvasBuilder::GetCanvas()
                        .WithId("views")
                        .WithName("ViewsCanvas")
                        .WithReferenceResolution(1152, 2048)
                        .WithRenderMode(UI::RenderMode::ScreenSpaceCamera)
                        .Create();
    // The test still holds the original handle, so the registry's weak handle can still be locked.
    // Only the check that the object is alive leads to a new canvas.
    world.Destroy(*original->GameObject());
    world.EndOfFrame();
    auto fresh = CanvasBuilder::GetCanvas().WithId("views").WithName("ViewsCanvas").Create();
    EXPECT_NE(fresh, original);
    // The new request named no render mode or resolution, so the defaults apply and nothing
    // carries over from the destroyed canvas.
    EXPECT_EQ(fresh->GetRenderMode(), UI::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(fresh->GetComponent<UI::CanvasScaler>()->ReferenceResolution(),
              (Scene::Vector2{1536, 2048}));
}

TEST_F(CanvasBuilderTest, MakesOneEventSystemAndNoneWhenTheSceneHasOne) {
    for (const char* id : {"one", "two", "three"}) CanvasBuilder::GetCanvas().WithId(id).Create();
    auto systems = world.FindObjectsOfType<UI::EventSystem>();
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(systems.front()->GameObject()->Name(), "EventSystem");
    EXPECT_NE(systems.front()->GetComponent<UI::StandaloneInputModule>(), nullptr);
}

TEST_F(CanvasBuilderTest, ExistingEventSystemIsKept) {
    world.CreateObject("Mine")->AddComponent<UI::EventSystem>();
    CanvasBuilder::GetCanvas().WithId("x").Create();
    EXPECT_EQ(world.FindObjectsOfType<UI::EventSystem>().size(), 1u);
}

// A screen size and the width-or-height match expected for it: 1 follows the height, 0 the width.
struct ResizerCase {
    int width;
    int height;
    float match;
};

class CanvasResizerTest : public CanvasBuilderTest,
                          public ::testing::WithParamInterface<ResizerCase> {};

// The reference ratio is 1152 / 2048 = 0.5625. A 1080 x 1920 screen has exactly that ratio and
// matches height, 1080 x 2340 gives about 0.46 and matches width, and 1536 x 2048 gives 0.75 and
// matches height.
TEST_P(CanvasResizerTest, MatchesHeightOnScreensAtLeastAsWideAsTheReference) {
    const auto& c = GetParam();
    world.SetScreen({c.width, c.height, {0, 0, float(c.width), float(c.height)}, 440});
    auto canvas =
        CanvasBuilder::GetCanvas().WithId("views").WithReferenceResolution(1152, 2048).Create();
    auto scaler = canvas->GetComponent<UI::CanvasScaler>();
    // Starts from a value that no case expects, so a pass proves that the resizer wrote the
    // result.
    scaler->SetMatchWidthOrHeight(0.5f);
    auto resizer = canvas->GameObject()->AddComponent<Utils::CanvasResizer>();
    EXPECT_EQ(resizer->CanvasScaler(), scaler);
    world.UpdatePass(0.016f);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), c.match);
    EXPECT_FLOAT_EQ(resizer->CurrentRatio(), float(c.width) / float(c.height));
    // The 1080 x 2340 case is the telling one: rotated, its ratio is about 2.17, which would give
    // 1 if the choice were made again, yet 0 must remain.
    world.SetScreen({c.height, c.width, {}, 440});  // rotated later: the choice stays
    world.UpdatePass(0.016f);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), c.match);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasResizerTest,
                         ::testing::Values(ResizerCase{1080, 1920, 1}, ResizerCase{1080, 2340, 0},
                                           ResizerCase{1536, 2048, 1}));

}  // namespace
}  // namespace Norvale::Canvases::VantaDelivery::Builder

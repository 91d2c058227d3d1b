/*
 * Checks the vertices that image and text widgets produce, how a mesh modifier changes them, and
 * when the drag and size triggers raise events. Each test builds a widget in the fixture's own
 * world and calls GenerateMesh or the trigger directly, running world passes by hand where the
 * per-frame size check matters. Expected positions are relative to the rectangle's centre.
 */
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/World.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/PointerTriggers.h"
#include "platform_if/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace Norvale::UI {
namespace {

// Moves every vertex right by 10: the shape of the effects that rewrite a graphic's mesh.
class ShiftRight : public Scene::Component, public IMeshModifier {
  public:
    void ModifyMesh(VertexHelper& mesh) override {
        for (int i = 0; i < mesh.CurrentVertCount(); ++i) {
            // PopulateUIVertex returns a copy, so the moved vertex must be written back to reach
            // the mesh.
            UIVertex v = mesh.PopulateUIVertex(i);
            v.position.x += 10;
            mesh.SetUIVertex(v, i);
        }
    }
};

class MeshTest : public ::testing::Test {
  protected:
    std::shared_ptr<Scene::GameObject> Widget(Scene::Vector2 size) {
        auto object = world.CreateUIObject("Widget");
        object->GetRectTransform()->SetSizeDelta(size);
        return object;
    }
    Scene::World world;
    // Declared after world because it is built from it; members are destroyed in reverse order, so
    // this scope ends while the world still exists.
    Scene::ScopedCurrentWorld current{world};
};

TEST_F(MeshTest, AnImageFillsOneQuadOverItsRectangleThenModifiersRewriteIt) {
    auto object = Widget({200, 100});
    auto image = object->AddComponent<Image>();
    image->SetColor({1, 0.5f, 0, 1});
    VertexHelper plain = image->GenerateMesh();
    ASSERT_EQ(plain.CurrentVertCount(), 4);
    EXPECT_EQ(plain.CurrentIndexCount(), 6);
    EXPECT_EQ(plain.PopulateUIVertex(0).position, (Scene::Vector3{-100, -50, 0}));
    EXPECT_EQ(plain.PopulateUIVertex(2).position, (Scene::Vector3{100, 50, 0}));
    // Green is 0.5 * 255 = 127.5, which rounds to 128.
    EXPECT_EQ(plain.PopulateUIVertex(1).color, (Color32{255, 128, 0, 255}));

    auto shift = object->AddComponent<ShiftRight>();
    EXPECT_EQ(image->GenerateMesh().PopulateUIVertex(0).position.x, -90);
    // The mesh is built afresh on each call, so skipping the disabled modifier brings x back from
    // -90 to -100.
    shift->SetEnabled(false);
    EXPECT_EQ(image->GenerateMesh().PopulateUIVertex(0).position.x, -100);
    EXPECT_THROW(plain.PopulateUIVertex(4), System::ArgumentOutOfRangeException);
}

TEST_F(MeshTest, TextGivesSixTriangleVerticesPerVisibleCharacterInReadingOrder) {
    auto label = Widget({400, 100})->AddComponent<RichText>();
    // Size 20 gives cells 10 wide and 20 tall, so the first quad spans x -200 to -190 and y 10 to
    // -10.
    label->SetFontSize(20);
    label->SetText("añ b");
    std::vector<UIVertex> stream;
    label->GenerateMesh().GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 18u);  // three characters drawn, the space only takes room
    // The first character: TL, TR, BR, then BR, BL, TL.
    EXPECT_EQ(stream[0].position, (Scene::Vector3{-200, 10, 0}));
    EXPECT_EQ(stream[1].position, (Scene::Vector3{-190, 10, 0}));
    EXPECT_EQ(stream[2].position, (Scene::Vector3{-190, -10, 0}));
    EXPECT_EQ(stream[3].position, stream[2].position);
    EXPECT_EQ(stream[4].position, (Scene::Vector3{-200, -10, 0}));
    EXPECT_EQ(stream[5].position, stream[0].position);
    // Vertex 12 opens the third drawn quad, but its character is the fourth in the text: -200 + 3
    // * 10 = -170.
    EXPECT_EQ(stream[12].position.x, -170);  // "b" after the space

    VertexHelper rebuilt;
    rebuilt.AddUIVertexTriangleStream(stream);
    // A triangle stream shares no corners, so the rebuilt mesh has as many vertices as indices.
    EXPECT_EQ(rebuilt.CurrentVertCount(), 18);
    EXPECT_EQ(rebuilt.CurrentIndexCount(), 18);
}

TEST_F(MeshTest, TriggersTellDragsAndRectangleSizeChanges) {
    auto object = Widget({100, 100});
    auto drag = object->AddComponent<DragTrigger>();
    std::vector<float> moves;
    drag->OnDrag().AddListener([&](const PointerEventData& d) { moves.push_back(d.delta.y); });
    drag->Drag({{0, 0}, {0, 12}});
    object->SetActive(false);
    drag->Drag({{0, 0}, {0, 5}});
    object->SetActive(true);
    EXPECT_THAT(moves, ::testing::ElementsAre(12.0f));

    auto sizes = object->AddComponent<RectTransformTrigger>();
    std::vector<float> heights;
    sizes->OnDimensionsChanged().AddListener(
        [&](const Scene::Rect& r) { heights.push_back(r.height); });
    // OnEnable has already stored 100 by 100, so this pass raises nothing; the pass after the
    // resize raises 140 and the last one is quiet again.
    world.UpdatePass(0.1f);
    object->GetRectTransform()->SetSizeDelta({100, 140});
    world.UpdatePass(0.1f);
    world.UpdatePass(0.1f);
    EXPECT_THAT(heights, ::testing::ElementsAre(140.0f));
}

}  // namespace
}  // namespace Norvale::UI

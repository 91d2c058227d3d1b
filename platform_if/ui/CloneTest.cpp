/*
 * Checks how World::Instantiate copies an object with its components and children. One test
 * compares a copied tile with its original and then changes the copy to show that the two are
 * separate; the other expects a refusal that leaves the world as it was.
 */
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/World.h"
#include "platform_if/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>

namespace Norvale::UI {
namespace {

// Has no Clone of its own, so it stands for any component that relies on the base class's answer.
class Uncopyable : public Scene::Component {};

class CloneTest : public ::testing::Test {
  protected:
    Scene::World world;
    // Declared after the world it refers to, so it is built after it and destroyed before it.
    Scene::ScopedCurrentWorld current{world};
};

TEST_F(CloneTest, ACopyIsAChildWithTheOriginalsTreePlacementAndImages) {
    auto layer = world.CreateObject("Layer");
    auto tile = world.CreateUIObject("Tile");
    tile->Transform().SetParent(&layer->Transform(), false);
    tile->GetRectTransform()->SetSizeDelta({1000, 300});
    // Placement, colour and the enabled and active flags are all set away from their defaults, so
    // a copy that dropped one of the values checked below would fail.
    tile->Transform().SetLocalPosition({-1000, 20, 3});
    tile->Transform().SetLocalScale({2, 1, 1});
    auto image = tile->AddComponent<Image>();
    image->SetSprite(std::string("road"));
    image->SetColor({0.5f, 0.5f, 0.5f, 1});
    image->SetEnabled(false);
    auto detail = world.CreateUIObject("Detail");
    detail->Transform().SetParent(&tile->Transform(), false);
    detail->SetActive(false);

    const auto copy = world.Instantiate(*tile, &layer->Transform());
    EXPECT_NE(copy, tile);
    EXPECT_EQ(copy->Name(), "Tile");
    EXPECT_EQ(copy->Transform().Parent(), &layer->Transform());
    // The original and its copy, now siblings under the layer.
    EXPECT_EQ(layer->Transform().ChildCount(), 2u);
    EXPECT_EQ(copy->Transform().LocalPosition(), (Scene::Vector3{-1000, 20, 3}));
    EXPECT_EQ(copy->Transform().LocalScale(), (Scene::Vector3{2, 1, 1}));
    EXPECT_EQ(copy->GetRectTransform()->SizeDelta().x, 1000.0f);
    const auto copiedImage = copy->GetComponent<Image>();
    ASSERT_NE(copiedImage, nullptr);
    EXPECT_NE(copiedImage, image);
    EXPECT_EQ(copiedImage->Sprite(), "road");
    EXPECT_EQ(copiedImage->Color().r, 0.5f);
    EXPECT_FALSE(copiedImage->Enabled());
    ASSERT_EQ(copy->Transform().ChildCount(), 1u);
    EXPECT_FALSE(copy->Transform().GetChild(0).GameObject().ActiveSelf());

    copiedImage->SetSprite(std::string("grass"));
    EXPECT_EQ(image->Sprite(), "road");
}

TEST_F(CloneTest, AComponentThatCannotBeCopiedStopsTheCopyBeforeAnythingIsMade) {
    auto tile = world.CreateUIObject("Tile");
    tile->AddComponent<Image>();
    auto child = world.CreateObject("Child");
    child->Transform().SetParent(&tile->Transform(), false);
    // The component sits on the child while the root holds a copyable image, so a copy that looked
    // only at the root, or made objects before checking the whole tree, would fail here.
    child->AddComponent<Uncopyable>();
    const auto before = world.ObjectCount();
    EXPECT_THROW(world.Instantiate(*tile, nullptr), System::NotSupportedException);
    EXPECT_EQ(world.ObjectCount(), before);
}

}  // namespace
}  // namespace Norvale::UI

/*
 * Checks that a sprite keeps what it was created with, that an image widget takes its name and
 * asset from it, and that Create refuses bad arguments with the right exception.
 */
#include "platform_if/graphics/Sprite.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>

namespace Engine {
namespace {

TEST(SpriteTest, KeepsItsCutAndShowsInAnImageByTheTexturesName) {
    auto texture = std::make_shared<Texture2D>(200, 100);
    texture->SetName("avatar");
    const auto sprite = Sprite::Create(texture, {0, 0, 200, 100}, {0.5f, 0.5f}, 100);
    EXPECT_EQ(sprite->Texture(), texture);
    EXPECT_EQ(sprite->Rect(), (Norvale::Scene::Rect{0, 0, 200, 100}));
    EXPECT_EQ(sprite->Pivot().x, 0.5f);
    // 200 x 100 pixels at 100 per unit make 2 x 1 units.
    EXPECT_EQ(sprite->Size().x, 2.0f);
    EXPECT_EQ(sprite->Size().y, 1.0f);

    Norvale::UI::Image image;
    image.SetSprite(sprite);
    EXPECT_EQ(image.Sprite(), "avatar");
    EXPECT_EQ(image.SpriteAsset(), sprite);
    // Setting a sprite by name alone must drop the asset set before it.
    image.SetSprite(std::string("frame"));
    EXPECT_EQ(image.SpriteAsset(), nullptr);
}

TEST(SpriteTest, RefusesANullTextureARectangleOutsideItAndNoPixelsPerUnit) {
    auto texture = std::make_shared<Texture2D>(10, 10);
    EXPECT_THROW(Sprite::Create(nullptr, {}, {}, 100), System::ArgumentNullException);
    // 5 + 6 reaches 11, one pixel past the right edge.
    EXPECT_THROW(Sprite::Create(texture, {5, 0, 6, 10}, {}, 100), System::ArgumentException);
    EXPECT_THROW(Sprite::Create(texture, {-1, 0, 5, 5}, {}, 100), System::ArgumentException);
    // The rectangle fills the texture exactly, which is allowed, so only the zero can be what
    // throws.
    EXPECT_THROW(Sprite::Create(texture, {0, 0, 10, 10}, {}, 0), System::ArgumentException);
}

}  // namespace
}  // namespace Engine

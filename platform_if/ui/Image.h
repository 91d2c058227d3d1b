#pragma once
// An image widget: a sprite by name drawn in one of the image modes; in the filled mode the fill
// amount (0 to 1) says how much of it shows, which is how progress bars and countdown rings draw.

#include "platform_if/graphics/Sprite.h"
#include "platform_if/ui/Graphic.h"

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>

namespace Norvale::UI {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    // "" when no sprite is set.
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) {
        sprite_ = std::move(sprite);
        spriteAsset_ = nullptr;
        SetAllDirty();
    }
    // A sprite made in memory (its name becomes Sprite()); null when it was set by name or not
    // at all.
    const Engine::SpritePtr& SpriteAsset() const { return spriteAsset_; }
    void SetSprite(Engine::SpritePtr sprite) {
        sprite_ = sprite ? sprite->Name() : std::string();
        spriteAsset_ = std::move(sprite);
        SetAllDirty();
    }
    Type ImageType() const { return type_; }
    void SetImageType(Type type) { type_ = type; }
    FillMethod Fill() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // Clamped to 0 to 1, as the widget layer stores it.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) {
        const float clamped = std::clamp(amount, 0.0f, 1.0f);
        if (clamped == fillAmount_) return;
        fillAmount_ = clamped;
        SetVerticesDirty();
    }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }

  protected:
    std::shared_ptr<Scene::Component> Clone() const override {
        // A kind of image with settings of its own copies itself or not at all.
        if (typeid(*this) != typeid(Image)) return nullptr;
        auto copy = std::make_shared<Image>();
        CopyGraphicTo(*copy);
        copy->sprite_ = sprite_;
        copy->spriteAsset_ = spriteAsset_;
        copy->type_ = type_;
        copy->fillMethod_ = fillMethod_;
        copy->fillOrigin_ = fillOrigin_;
        copy->fillClockwise_ = fillClockwise_;
        copy->fillAmount_ = fillAmount_;
        copy->preserveAspect_ = preserveAspect_;
        return copy;
    }

  private:
    std::string sprite_;
    Engine::SpritePtr spriteAsset_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace Norvale::UI

#pragma once
// Colours a group of graphics (images, texts) with one colour, checked every frame. An override
// colour given by NewColor shows only while the group colour is white.
//
//   group->SetTintableGraphics({icon, label});
//   group->NewColor(red);             // shown while Color() is white
//   group->SetColor(blue);            // shown from the next frame

#include "core/maybe/Maybe.h"
#include "platform_if/scene/Color.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Graphic.h"

#include <memory>
#include <vector>

namespace Norvale::Application::SharedUI {

class TintableGroup final : public Scene::Component {
  public:
    Scene::Color Color() const { return color_; }
    void SetColor(Scene::Color color) { color_ = color; }
    const std::vector<std::shared_ptr<UI::Graphic>>& TintableGraphics() const { return graphics_; }
    void SetTintableGraphics(std::vector<std::shared_ptr<UI::Graphic>> graphics) {
        graphics_ = std::move(graphics);
    }

    // Keeps `color` as the override, then applies the group colour.
    void NewColor(Scene::Color color);

  protected:
    // Applies the group colour when none was applied yet or it changed since.
    void Update() override;

  private:
    void ApplyColor(Scene::Color color);

    Scene::Color color_ = Scene::Color::White();
    std::vector<std::shared_ptr<UI::Graphic>> graphics_;
    Functional::Maybe::Maybe<Scene::Color> overrideColor_;
    Functional::Maybe::Maybe<Scene::Color> appliedColor_;
};

}  // namespace Norvale::Application::SharedUI

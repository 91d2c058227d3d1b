/*
 * Pushes one colour to the graphics, at once from NewColor and otherwise from Update when the
 * group colour differs from the last one applied.
 */
#include "app/shared/ui/visuals/TintableGroup.h"

namespace Norvale::Application::SharedUI {

void TintableGroup::NewColor(Scene::Color color) {
    overrideColor_ = Functional::Maybe::ToMaybe(color);
    ApplyColor(color_);
}

void TintableGroup::Update() {
    // Colours compare as the widget toolkit compares them (Color's operator==).
    if (appliedColor_.IsNothing() || !(appliedColor_.Value() == color_)) ApplyColor(color_);
}

void TintableGroup::ApplyColor(Scene::Color color) {
    const Scene::Color shown = color == Scene::Color::White() && overrideColor_.HasValue()
                                   ? overrideColor_.Value()
                                   : color;
    for (const auto& graphic : graphics_) {
        if (graphic != nullptr) graphic->SetColor(shown);
    }
    // Remembers the group colour, not the one shown; otherwise a visible override would differ
    // from white and be applied again every frame.
    appliedColor_ = Functional::Maybe::ToMaybe(color);
}

}  // namespace Norvale::Application::SharedUI

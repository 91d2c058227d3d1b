/*
 * Passes the stored material, or an empty name, to the graphics found at the moment of the call; a
 * later SetMaterial shows only after another Apply.
 */
#include "app/shared/ui/visuals/MaterialApplier.h"

#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Graphic.h"

namespace Norvale::Application::SharedUI {

void MaterialApplier::Apply() {
    SetOnGraphics(material_);
}

void MaterialApplier::Unapply() {
    SetOnGraphics("");
}

void MaterialApplier::SetOnGraphics(const std::string& material) {
    for (const auto& graphic : GameObject()->GetComponentsInChildren<UI::Graphic>()) {
        graphic->SetMaterial(material);
    }
}

}  // namespace Norvale::Application::SharedUI

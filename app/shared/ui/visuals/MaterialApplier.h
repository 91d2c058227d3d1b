#pragma once
// Gives every active graphic on its object and below one material, or takes it away again.

#include "platform_if/scene/Component.h"

#include <string>

namespace Norvale::Application::SharedUI {

class MaterialApplier final : public Scene::Component {
  public:
    const std::string& Material() const { return material_; }
    void SetMaterial(std::string material) { material_ = std::move(material); }

    void Apply();
    // Back to no material (the default).
    void Unapply();

  private:
    void SetOnGraphics(const std::string& material);

    std::string material_;
};

}  // namespace Norvale::Application::SharedUI

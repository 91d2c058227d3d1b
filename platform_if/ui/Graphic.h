#pragma once
// The base of every drawn widget: a colour (tint and opacity), whether it takes touches, and a
// material by name. Headless, a graphic keeps what is set on it and counts rebuild requests, so
// tests can tell what a player would see.

#include "platform_if/scene/Color.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/VertexHelper.h"

#include <string>

namespace Norvale::UI {

class Graphic : public Scene::Component {
  public:
    Scene::Color Color() const { return color_; }
    void SetColor(Scene::Color color) {
        if (color.r == color_.r && color.g == color_.g && color.b == color_.b &&
            color.a == color_.a) {
            return;
        }
        color_ = color;
        SetVerticesDirty();
    }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // "" is the default material.
    const std::string& Material() const { return material_; }
    void SetMaterial(std::string material) {
        material_ = std::move(material);
        SetMaterialDirty();
    }

    // Requests to rebuild the mesh or the material, as the widget layer would on the next draw.
    virtual void SetVerticesDirty() { ++vertexRebuilds_; }
    virtual void SetMaterialDirty() { ++materialRebuilds_; }
    void SetAllDirty() {
        SetVerticesDirty();
        SetMaterialDirty();
    }
    int VertexRebuildRequests() const { return vertexRebuilds_; }
    int MaterialRebuildRequests() const { return materialRebuilds_; }

    // The mesh the widget layer would draw now: the graphic's own fill, then every enabled mesh
    // modifier of the object, in component order.
    VertexHelper GenerateMesh();

  protected:
    // Gives a copy made for Clone this graphic's colour, touch flag and material.
    void CopyGraphicTo(Graphic& copy) const {
        copy.color_ = color_;
        copy.raycastTarget_ = raycastTarget_;
        copy.material_ = material_;
    }
    // Fills the mesh; by default one quad over the object's rectangle in the graphic's colour
    // (nothing without a rectangle layout).
    virtual void OnPopulateMesh(VertexHelper& mesh);

  private:
    Scene::Color color_ = Scene::Color::White();
    bool raycastTarget_ = true;
    std::string material_;
    int vertexRebuilds_ = 0;
    int materialRebuilds_ = 0;
};

}  // namespace Norvale::UI

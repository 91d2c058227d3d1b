#pragma once
// Cuts the raw image on its object to a polygon given in fractions of the image's rectangle,
// (0, 0) at its bottom left, corners in order. The image's texture is sampled at each corner's own
// fractions. Fewer than three corners fall back to the whole rectangle.

#include "platform_if/scene/Component.h"
#include "platform_if/scene/Rect.h"
#include "platform_if/scene/Vector2.h"
#include "platform_if/ui/RawImage.h"
#include "platform_if/ui/VertexHelper.h"
#include "toolkit/ui/effects/Triangulator.h"

#include <memory>
#include <vector>

namespace Effects {

class UIMeshMask : public Norvale::Scene::Component, public Norvale::UI::IMeshModifier {
  public:
    static constexpr int TriVerticesCount = 3;

    UIMeshMask();

    // The polygon's corners; change them freely, the next rebuild uses them.
    std::vector<Norvale::Scene::Vector2> Vertices;

    // Triangles made at the last rebuild.
    int TrisCount() const { return trisCount_; }
    // The raw image's rectangle in local space.
    Norvale::Scene::Rect GetArea() const;

    void ModifyMesh(Norvale::UI::VertexHelper& mesh) override;

  protected:
    void Awake() override;

  private:
    void CreateQuad();

    int trisCount_ = 0;
    std::shared_ptr<Norvale::UI::RawImage> rawImage_;
    Triangulator triangulator_{Vertices};
    std::vector<Norvale::UI::UIVertex> output_;
};

}  // namespace Effects

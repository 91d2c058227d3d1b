#pragma once
// The common ground of the graphics that draw a shape of their own (ray bursts, regular polygons):
// fan triangles from the rectangle's centre to points on the circle through its corners, shaded
// by the graphic's colour or, on request, by a gradient from the centre (at 1) to the rim (at 0).
// A change of the rectangle's size rebuilds the mesh and the material.

#include "platform_if/animation/Gradient.h"
#include "platform_if/scene/Rect.h"
#include "platform_if/scene/Vector2.h"
#include "platform_if/ui/Graphic.h"

namespace Effects {

class ShapeGraphic : public Norvale::UI::Graphic {
  public:
    bool UseGradient() const { return useGradient_; }
    void SetUseGradient(bool value);
    const Norvale::Animation::Gradient& EffectGradient() const { return effectGradient_; }
    void SetEffectGradient(Norvale::Animation::Gradient gradient);

  protected:
    // Black at 0, white at 1.
    static Norvale::Animation::Gradient DefaultGradient();

    // The widget layer's reaction to a new rectangle size.
    virtual void OnRectTransformDimensionsChange();

    // Three vertices at the corners (z 0, no normal, tangent or texture coordinates) and the
    // triangle (first, third, second) of them.
    void AddTriangle(Norvale::UI::VertexHelper& mesh, Norvale::Scene::Vector2 corner1,
                     Norvale::Scene::Vector2 corner2, Norvale::Scene::Vector2 corner3) const;
    // The rectangle's bottom-left corner relative to the pivot.
    Norvale::Scene::Vector2 BottomLeftCorner() const;
    // The rectangle in local space, empty without a rectangle layout.
    Norvale::Scene::Rect LocalRect() const;
    // The point at `angle` radians clockwise from straight up, `radius` away from the pivot.
    static Norvale::Scene::Vector2 PointAt(float radius, float angle);

    void OnEnable() override;
    // Headless, size changes are noticed once a frame, as the layout pass would report them.
    void Update() override;

  private:
    bool useGradient_ = false;
    Norvale::Animation::Gradient effectGradient_ = DefaultGradient();
    Norvale::Scene::Vector2 lastSize_;
};

}  // namespace Effects

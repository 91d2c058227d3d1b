#pragma once
// A filled regular polygon with a corner pointing straight up: a fan of triangles from the centre
// of the widget's rectangle to a circle through the rectangle's corners.

#include "toolkit/ui/effects/ShapeGraphic.h"

namespace Effects {

class Polygon : public ShapeGraphic {
  public:
    static constexpr float TwoPi = 6.2831855f;

    int Sides() const { return sides_; }
    void SetSides(int sides);

  protected:
    void OnPopulateMesh(Norvale::UI::VertexHelper& mesh) override;

  private:
    int sides_ = 12;
};

}  // namespace Effects

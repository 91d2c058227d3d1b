#pragma once
// A burst of rays from the centre of the widget's rectangle: every other sector of a circle
// through the rectangle's corners, starting with the second one clockwise from straight up.

#include "toolkit/ui/effects/ShapeGraphic.h"

namespace Effects {

class RisingSun : public ShapeGraphic {
  public:
    int RaysCount() const { return raysCount_; }
    void SetRaysCount(int count);

  protected:
    void OnPopulateMesh(Norvale::UI::VertexHelper& mesh) override;

  private:
    int raysCount_ = 12;
};

}  // namespace Effects

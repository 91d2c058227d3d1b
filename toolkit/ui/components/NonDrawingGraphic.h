#pragma once
// A graphic that draws nothing and never asks for a rebuild: an invisible area that still takes
// touches.

#include "platform_if/ui/Graphic.h"

namespace Components {

class NonDrawingGraphic : public Norvale::UI::Graphic {
  public:
    void SetVerticesDirty() override {}
    void SetMaterialDirty() override {}

  protected:
    void OnPopulateMesh(Norvale::UI::VertexHelper& mesh) override { mesh.Clear(); }
};

}  // namespace Components

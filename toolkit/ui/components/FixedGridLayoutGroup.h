#pragma once
// Keeps the columns of the grid layout on its object evenly spread and centred across the grid's
// width: as many columns as fit with gaps of at least `MinSpaceBetweenCells`, equal gaps between
// them and half a gap at the left. Checked every frame.

#include "platform_if/scene/Component.h"
#include "platform_if/ui/LayoutGroup.h"

#include <memory>

namespace Components {

class FixedGridLayoutGroup : public Norvale::Scene::Component {
  public:
    float MinSpaceBetweenCells() const { return minSpaceBetweenCells_; }
    void SetMinSpaceBetweenCells(float space) { minSpaceBetweenCells_ = space; }

  protected:
    void Awake() override;
    // A grid too narrow for one cell and its gap keeps its margin and spacing.
    void Update() override;

  private:
    float minSpaceBetweenCells_ = 0;
    std::shared_ptr<Norvale::UI::GridLayoutGroup> grid_;
    Norvale::Scene::RectTransform* gridRectTransform_ = nullptr;
};

}  // namespace Components

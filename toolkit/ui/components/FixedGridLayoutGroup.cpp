/*
 * Awake caches the grid and its rectangle, and Update derives the column count and gap from them,
 * writing back only the left padding and the horizontal spacing.
 */
#include "toolkit/ui/components/FixedGridLayoutGroup.h"

#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/RectTransform.h"

#include <cmath>

namespace Components {

void FixedGridLayoutGroup::Awake() {
    grid_ = GetComponent<Norvale::UI::GridLayoutGroup>();
    gridRectTransform_ = GetRectTransform();
}

void FixedGridLayoutGroup::Update() {
    if (grid_ == nullptr || gridRectTransform_ == nullptr) return;
    const float width = gridRectTransform_->GetRect().width;
    const float cellWidth = grid_->CellSize().x;
    const float minSpace = minSpaceBetweenCells_;
    const float perColumn = cellWidth + minSpace;
    // Written as a negation so that NaN is turned away along with zero and negative sizes.
    if (!(perColumn > 0)) return;
    const float fitting = std::trunc(width / perColumn);
    if (!(fitting >= 1)) return;
    const float columns = fitting;
    // Width 1100, cells of 200 and a minimum of 50: 1100 / 250 truncates to 4 columns, the gap is
    // (1100 - 800) / 4 = 75 and the left padding 37.
    const float space = (width - cellWidth * columns) / columns;

    Norvale::UI::RectOffset padding = grid_->Padding();
    padding.left = static_cast<int>(space * 0.5f);
    grid_->SetPadding(padding);
    grid_->SetSpacing({space < minSpace ? space + minSpace : space, grid_->Spacing().y});
}

}  // namespace Components

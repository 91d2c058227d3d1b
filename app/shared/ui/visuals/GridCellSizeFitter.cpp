/*
 * Sizes grid cells so that a fixed number of columns or rows fills the object's rectangle.
 * Enabling the component compares the rectangle with the size last recorded and runs Fit only on a
 * difference; Fit derives the other count from the number of children, sets the cell size and
 * marks the grid for a rebuild.
 */
#include "app/shared/ui/visuals/GridCellSizeFitter.h"

#include "platform_if/log/ConsoleLog.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/RectTransform.h"
#include "platform_if/ui/LayoutGroup.h"

#include <string>

namespace Norvale::Application::SharedUI {
namespace {

std::string NameOf(UI::GridLayoutGroup::Constraint constraint) {
    switch (constraint) {
        case UI::GridLayoutGroup::Constraint::Flexible:
            return "Flexible";
        case UI::GridLayoutGroup::Constraint::FixedColumnCount:
            return "FixedColumnCount";
        case UI::GridLayoutGroup::Constraint::FixedRowCount:
            return "FixedRowCount";
    }
    // Reached only by a value outside the named ones; the number is given instead.
    return std::to_string(static_cast<int>(constraint));
}

}  // namespace

void GridCellSizeFitter::OnEnable() {
    const auto* rect = GetRectTransform();
    if (rect == nullptr) return;
    const Scene::Vector2 size = rect->GetRect().Size();
    if (transformSize_ && transformSize_->x == size.x && transformSize_->y == size.y) return;
    // Recorded before Fit, which reads it, and kept even when Fit returns early, so the same size
    // is not tried again.
    transformSize_ = size;
    Fit();
}

void GridCellSizeFitter::Fit() {
    const auto grid = GetComponent<UI::GridLayoutGroup>();
    if (grid == nullptr) return;
    const int children = static_cast<int>(Transform().ChildCount());
    int columns = 0;
    int rows = 0;
    switch (grid->GetConstraint()) {
        case UI::GridLayoutGroup::Constraint::FixedColumnCount:
            columns = grid->ConstraintCount();
            // Whole-number division: 7 children in 3 columns count as 2 rows, and 2 children as 0,
            // which the check below turns away.
            rows = children / columns;
            break;
        case UI::GridLayoutGroup::Constraint::FixedRowCount:
            rows = grid->ConstraintCount();
            columns = children / rows;
            break;
        default:
            Engine::ConsoleLog::Error("[GridCellSizeFitter] Grid constraint not supported: " +
                                      NameOf(grid->GetConstraint()));
            return;
    }
    // A count of 0 would make the cells infinite (or not a number on an empty rectangle).
    if (columns == 0 || rows == 0) return;
    grid->SetCellSize({transformSize_->x / static_cast<float>(columns),
                       transformSize_->y / static_cast<float>(rows)});
    grid->MarkForRebuild();
}

}  // namespace Norvale::Application::SharedUI

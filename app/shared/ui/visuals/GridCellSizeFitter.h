#pragma once
// Fits the cells of the grid layout on its object to its rectangle: with a fixed column count c
// and n children, c columns and n / c rows (a fixed row count the other way round), each cell
// width / columns by height / rows. Fitted when enabled and the rectangle's size has changed;
// a count of 0 rows or columns changes nothing.

#include "platform_if/scene/Component.h"
#include "platform_if/scene/Vector2.h"

#include <optional>

namespace Norvale::Application::SharedUI {

class GridCellSizeFitter final : public Scene::Component {
  protected:
    void OnEnable() override;

  private:
    void Fit();

    // The size of the rectangle at the last fit; none before the first.
    std::optional<Scene::Vector2> transformSize_;
};

}  // namespace Norvale::Application::SharedUI

#pragma once

#include <cstdint>

namespace Norvale::Application::SharedUI {

// Where a tooltip's bubble opens from its anchor.
enum class TooltipDirection : std::int32_t {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    UpLeft = 4,
    UpRight = 5,
    DownLeft = 6,
    DownRight = 7,
};

}  // namespace Norvale::Application::SharedUI

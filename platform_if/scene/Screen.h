#pragma once
// The screen the widget layer draws on: its size in pixels and the safe area, the part of it
// where content is fully visible (origin at the bottom left). Host settings, changed by tests.

#include "platform_if/scene/Rect.h"

namespace Norvale::Scene {

struct ScreenSettings {
    int width = 1080;
    int height = 1920;
    Rect safeArea{0, 0, 1080, 1920};
    float dpi = 440;
};

}  // namespace Norvale::Scene

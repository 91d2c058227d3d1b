#pragma once
// Safe areas of two notched phones, for trying screens on a development machine: each in screen
// fractions (origin at the bottom left) for a portrait and a landscape screen.

#include "platform_if/scene/Rect.h"

#include <array>

namespace Norvale::SafeAreaUtils {

enum class Simulator { None = 0, iPhoneX = 1, iPhoneXsMax = 2 };

class SimulatedSafeAreas {
  public:
    // Entry 0 for a portrait screen, entry 1 for a landscape one.
    static constexpr std::array<Scene::Rect, 2> iPhoneX{
        Scene::Rect{0, 0.04187192f, 1, 0.9039409f},
        Scene::Rect{0.054187194f, 0.056f, 0.89162564f, 0.944f}};
    static constexpr std::array<Scene::Rect, 2> iPhoneXsMax{
        Scene::Rect{0, 0.03794643f, 1, 0.9129464f},
        Scene::Rect{0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}};

    // The simulated safe area on the current world's screen, in pixels; the whole screen for
    // None. A screen counts as portrait only when it is narrower than it is tall.
    Scene::Rect GetSimulatedSafeAreaFor(Simulator simulator) const;
};

}  // namespace Norvale::SafeAreaUtils

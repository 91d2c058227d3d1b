/*
 * Scales stored screen fractions to the current world's screen, giving pixels that
 * SafeAreaFixer::ApplySafeArea can take.
 */
#include "toolkit/ui/safearea/SimulatedSafeAreas.h"

#include "platform_if/scene/World.h"

namespace Norvale::SafeAreaUtils {

Scene::Rect SimulatedSafeAreas::GetSimulatedSafeAreaFor(Simulator simulator) const {
    const Scene::ScreenSettings& screen = Scene::World::Current().Screen();
    const std::size_t entry = screen.width < screen.height ? 0 : 1;
    // Stays the whole screen for None and for any value that matches neither phone below.
    Scene::Rect fraction{0, 0, 1, 1};
    if (simulator == Simulator::iPhoneX) fraction = iPhoneX[entry];
    if (simulator == Simulator::iPhoneXsMax) fraction = iPhoneXsMax[entry];
    const auto width = static_cast<float>(screen.width);
    const auto height = static_cast<float>(screen.height);
    return {fraction.x * width, fraction.y * height, fraction.width * width,
            fraction.height * height};
}

}  // namespace Norvale::SafeAreaUtils

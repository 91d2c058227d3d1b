/*
 * Waking asks the world to destroy the whole owning object, not just this component.
 */
#include "toolkit/ui/safearea/SimulateSafeArea.h"

#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/World.h"

namespace Norvale::SafeAreaUtils {

void SimulateSafeArea::Awake() {
    if (const auto object = GameObject()) World().Destroy(*object);
}

}  // namespace Norvale::SafeAreaUtils

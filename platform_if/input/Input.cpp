/*
 * Keeps the touch settings as an immutable object in a process-wide slot; a change installs a new
 * object rather than editing the current one.
 */
#include "platform_if/input/Input.h"

#include <memory>

namespace Engine {

bool Input::MultiTouchEnabled() {
    const auto settings = Slot().Current();
    return settings ? settings->MultiTouchEnabled : InputSettings{}.MultiTouchEnabled;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    Slot().Install(std::make_shared<const InputSettings>(InputSettings{enabled}));
}

System::ProcessSlot<const InputSettings>& Input::Slot() {
    static System::ProcessSlot<const InputSettings> slot("Engine::Input");
    return slot;
}

}  // namespace Engine

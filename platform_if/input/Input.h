#pragma once
// How the device's touch screen is read: whether several fingers count at once. Engines start
// with multi-touch on; the game turns it off at start-up, so a second finger never taps a button.
//
//   Engine::Input::SetMultiTouchEnabled(false);
//
// Main thread. A test that changes it keeps `System::ScopedInstall keep(Engine::Input::Slot());`.

#include "platform_if/runtime/ProcessSlot.h"

namespace Engine {

struct InputSettings {
    bool MultiTouchEnabled = true;
};

class Input {
  public:
    Input() = delete;

    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Each change installs new settings; empty means the engine's defaults.
    static System::ProcessSlot<const InputSettings>& Slot();
};

}  // namespace Engine

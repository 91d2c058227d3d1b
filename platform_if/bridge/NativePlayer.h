#pragma once
// The engine's player class on the native side, which publishes the application's current
// activity as a static field: native components are created with it.

#include "platform_if/bridge/NativeBridge.h"

#include <string_view>

namespace Engine::NativePlayer {

inline constexpr std::string_view ClassName = "com.vanta.player.VantaPlayer";
inline constexpr std::string_view CurrentActivityField = "currentActivity";

// The current activity, read through the native bridge.
inline NativeObject CurrentActivity() {
    return NativeClass(std::string(ClassName)).GetStatic<NativeObject>(CurrentActivityField);
}

}  // namespace Engine::NativePlayer

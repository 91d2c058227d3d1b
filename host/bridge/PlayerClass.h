#pragma once

#include "host/bridge/NativeClassRegistry.h"

#include <memory>

namespace Norvale::Host {

// The class name of the host's stand-in for the application's activity.
inline constexpr std::string_view ActivityClassName = "com.vanta.player.VantaActivity";

// Registers the engine's player class, publishing one activity object as its current activity;
// gives that activity.
std::shared_ptr<Engine::INativeObject> RegisterPlayerClass(NativeClassRegistry& registry);

}  // namespace Norvale::Host

#pragma once
// The host's real time since start-up, in seconds: the HUD's clocks read it every frame so that
// they neither drift with the frame rate nor stop with the game's time scale.
//
// - Clocks read `Hud::RealTimeSinceStartup()` (the frame loop's real time) every frame:
//   `VantaTimerView` (the panel's seconds label) and `VantaTimerWidget` (radial clock). Animator
//   triggers are counted by `Animator::TriggerSetCount(name)` in tests.

#include "platform_if/time/IFrameLoop.h"

namespace Norvale::Features::Gameplay::Hud {

inline double RealTimeSinceStartup() {
    return Platform::CurrentFrameLoop().Time().RealtimeSinceStartup();
}

}  // namespace Norvale::Features::Gameplay::Hud

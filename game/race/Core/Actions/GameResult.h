/*
 * Names a race's outcome, with explicitly fixed 32-bit values.
 */
#pragma once

#include <cstdint>

namespace Norvale::Features::Gameplay::Core::Actions {

enum class GameResult : std::int32_t { Won = 0, Lost = 1 };

}  // namespace Norvale::Features::Gameplay::Core::Actions

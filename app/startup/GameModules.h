#pragma once
// The game modules in the one order start-up initialises them. A module may resolve, during its
// Initialize, only what the shared dependencies or an earlier module registered.

#include "app/startup/GameModule.h"

#include <memory>
#include <vector>

namespace Norvale::Application {

// A new instance of every module, in initialisation order.
std::vector<std::shared_ptr<GameModule>> CreateGameModules();

}  // namespace Norvale::Application

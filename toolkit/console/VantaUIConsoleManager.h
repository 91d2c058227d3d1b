#pragma once
// The one on-screen console of the application, made hidden from the template
// "UIConsole/UIConsole" on a canvas of its own ("consoleCanvas", drawn above everything at order
// 1000) the first time the manager is used in a world. Without the template every operation
// only logs a warning.
//
//   VantaUIConsoleManager::Initialize();   // at start-up: collect messages from now on
//   VantaUIConsoleManager::ShowConsole();  // from the debug menu

#include "platform_if/runtime/ProcessSlot.h"
#include "toolkit/console/VantaUIConsole.h"

#include <memory>

namespace Norvale::Utilities::VantaDelivery::UIConsole {

class VantaUIConsoleManager {
  public:
    VantaUIConsoleManager() = delete;

    static void Initialize();
    static void ShowConsole();
    static void HideConsole();
    static void DestroyConsole();

    // The console of the current world; null when there is no template, or it was destroyed.
    static std::shared_ptr<VantaUIConsole> ConsoleInstance();

    // The slot of the console's state; it starts afresh in each scene world on its own.
    struct ConsoleState;
    static System::ProcessSlot<ConsoleState>& StateSlot();
};

}  // namespace Norvale::Utilities::VantaDelivery::UIConsole

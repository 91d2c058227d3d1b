/*
 * Each click calls show or hide according to a flag kept here, then flips the flag.
 */
#include "progression/debug/ToggleConsoleComponent.h"

#include "platform_if/ui/Button.h"
#include "toolkit/console/VantaUIConsoleManager.h"

namespace Norvale::Features::Debug {

using Utilities::VantaDelivery::UIConsole::VantaUIConsoleManager;

void ToggleConsoleComponent::Start() {
    lifetime_.Add(GetComponent<UI::Button>()->OnClick().AddListener([this] { ToggleConsole(); }));
}

void ToggleConsoleComponent::ToggleConsole() {
    if (isConsoleShown_) {
        VantaUIConsoleManager::HideConsole();
    } else {
        VantaUIConsoleManager::ShowConsole();
    }
    // The first click shows and the second hides. If something else hid the console in between,
    // the second click only hides it again and the third shows it.
    isConsoleShown_ = !isConsoleShown_;
}

void ToggleConsoleComponent::OnDestroy() {
    lifetime_.Dispose();
}

}  // namespace Norvale::Features::Debug

/*
 * Wires the toggle button to open and close the panel, or in a Production build hides both; Awake
 * reads both pointers, so they must be set earlier.
 */
#include "progression/debug/DebugMenu.h"

namespace Norvale::Features::Debug {

void DebugMenu::ToggleMenu() {
    menu->SetActive(!menu->ActiveSelf());
}

void DebugMenu::Awake() {
    if (buildType != Application::BuildType::Production) {
        lifetime_.Add(toggleButton->OnClick().AddListener([this] { ToggleMenu(); }));
        return;
    }
    toggleButton->GameObject()->SetActive(false);
    menu->SetActive(false);
}

void DebugMenu::OnDestroy() {
    lifetime_.Dispose();
}

}  // namespace Norvale::Features::Debug

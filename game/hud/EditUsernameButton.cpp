/*
 * Hooks the object's button to a metrics event followed by the settings popup; without a button,
 * Awake attaches nothing.
 */
#include "game/hud/EditUsernameButton.h"

#include "app/di/DependencyManager.h"
#include "app/shared/metrics/MetricsService.h"
#include "game/hud/SettingsPopupOpener.h"
#include "platform/analytics/data/EventCategories.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Button.h"

namespace Norvale::Gameplay::Hud {

void EditUsernameButton::Awake() {
    const auto metrics =
        Application::DependencyManager::Resolve<Features::Metrics::MetricsService>();
    const auto button = GameObject()->GetComponent<UI::Button>();
    if (!button) return;
    button->OnClick().AddListener([metrics] {
        // Logged before the push, so the pencil's event comes ahead of the one the popup logs on
        // opening.
        metrics->LogEvent(Analytics::EventCategories::Navigation(), ViewPencilEvent,
                          Functional::Maybe::Nothing);
        PushSettingsPopup();
    });
}

}  // namespace Norvale::Gameplay::Hud

/*
 * Fetches the popup from the shared view provider by its view id, so callers need not build or
 * keep it.
 */
#include "app/features/settings/SettingsPopupProvider.h"

#include "app/shared/ui/views/ViewProvider.h"

namespace Norvale::Features::Settings::SettingsPopupProvider {

std::shared_ptr<VantaSettingsPopup> View() {
    return Application::SharedUI::ViewProvider::GetOrInstantiate<VantaSettingsPopup>(ViewId);
}

}  // namespace Norvale::Features::Settings::SettingsPopupProvider

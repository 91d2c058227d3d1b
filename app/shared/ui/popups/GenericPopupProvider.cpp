/*
 * Builds a generic popup from its template and hands it back already set up; pushing it on a
 * navigator is left to the caller.
 */
#include "app/shared/ui/popups/GenericPopupProvider.h"

#include "app/shared/ui/views/ViewProvider.h"
#include "platform_if/runtime/Exceptions.h"

#include <utility>

namespace Norvale::Application::SharedUI::GenericPopupProvider {

std::shared_ptr<VantaGenericPopup> View(const std::string& title, const std::string& description,
                                        std::function<void()> onAccept) {
    auto popup = ViewProvider::InstantiateView<VantaGenericPopup>(ViewId);
    // A null result is reported here by view id, before Setup would be called through it.
    if (popup == nullptr) {
        throw System::InvalidCastException("The template of the view \"" + std::string(ViewId) +
                                           "\" has no generic popup on its root.");
    }
    popup->Setup(title, description, std::move(onAccept));
    return popup;
}

}  // namespace Norvale::Application::SharedUI::GenericPopupProvider

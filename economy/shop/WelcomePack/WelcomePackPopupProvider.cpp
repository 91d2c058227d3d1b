/*
 * Hands out the offer popup from the view provider's cache and binds it to its newest caller.
 */
#include "economy/shop/WelcomePack/WelcomePackPopupProvider.h"

#include "app/shared/ui/views/ViewProvider.h"

#include <utility>

namespace Norvale::Features::Shop::WelcomePack::WelcomePackPopupProvider {

std::shared_ptr<VantaWelcomePackPopup> View(std::function<void()> onClose) {
    auto popup =
        Application::SharedUI::ViewProvider::GetOrInstantiate<VantaWelcomePackPopup>(ViewId);
    // Set on every call, since a cached popup would otherwise keep its previous caller's callback.
    popup->SetClosePopupCallback(std::move(onClose));
    return popup;
}

}  // namespace Norvale::Features::Shop::WelcomePack::WelcomePackPopupProvider

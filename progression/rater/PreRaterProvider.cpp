/*
 * Passes the popup's type and view id to the shared ViewProvider, which returns the existing popup
 * or instantiates one.
 */
#include "progression/rater/PreRaterProvider.h"

#include "app/shared/ui/views/ViewProvider.h"

namespace Norvale::Features::Rater::PreRaterProvider {

std::shared_ptr<VantaPreRaterPopup> View() {
    return Application::SharedUI::ViewProvider::GetOrInstantiate<VantaPreRaterPopup>(
        VantaPreRaterPopup::ViewId);
}

}  // namespace Norvale::Features::Rater::PreRaterProvider

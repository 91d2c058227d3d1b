/*
 * Asks the shared view provider for the popup component under ViewId, which has the same text as
 * the name its template is registered under.
 */
#include "progression/missions/Providers/MissionsRewardPopupProvider.h"

#include "app/shared/ui/views/ViewProvider.h"

namespace Norvale::Features::Missions::Providers::MissionsRewardPopupProvider {

std::shared_ptr<VantaDelivery::VantaMissionsRewardPopup> View() {
    return Application::SharedUI::ViewProvider::GetOrInstantiate<
        VantaDelivery::VantaMissionsRewardPopup>(ViewId);
}

}  // namespace Norvale::Features::Missions::Providers::MissionsRewardPopupProvider

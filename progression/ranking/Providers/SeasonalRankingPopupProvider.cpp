/*
 * Hands out the cached popup and builds presenters for it; the two differ in lifetime.
 */
#include "progression/ranking/Providers/SeasonalRankingPopupProvider.h"

#include "app/shared/ui/views/ViewProvider.h"

namespace Norvale::Features::Ranking::Providers::SeasonalRankingPopupProvider {

std::shared_ptr<VantaDelivery::VantaSeasonalRankingPopup> View() {
    return Application::SharedUI::ViewProvider::GetOrInstantiate<
        VantaDelivery::VantaSeasonalRankingPopup>(ViewId);
}

std::shared_ptr<Presentation::SeasonalRankingPopupViewPresenter> Presenter(
    Presentation::SeasonalRankingPopup& view) {
    // Nothing is cached here: each call makes a new presenter that keeps only a reference to
    // `view`.
    return std::make_shared<Presentation::SeasonalRankingPopupViewPresenter>(view);
}

}  // namespace Norvale::Features::Ranking::Providers::SeasonalRankingPopupProvider

#pragma once
// The seasonal ranking popup from the view cache (view id "SeasonalRankingPopup": made once, made
// again only when destroyed) and its presenter.

#include "progression/ranking/Presentation/SeasonalRankingPopupViewPresenter.h"
#include "progression/ranking/VantaDelivery/VantaSeasonalRankingPopup.h"

#include <memory>

namespace Norvale::Features::Ranking::Providers::SeasonalRankingPopupProvider {

inline constexpr const char* ViewId = "SeasonalRankingPopup";

std::shared_ptr<VantaDelivery::VantaSeasonalRankingPopup> View();
std::shared_ptr<Presentation::SeasonalRankingPopupViewPresenter> Presenter(
    Presentation::SeasonalRankingPopup& view);

}  // namespace Norvale::Features::Ranking::Providers::SeasonalRankingPopupProvider

#pragma once
// The seasonal ranking screen in the scene: a full view whose content is made in its template.
// Once loaded it logs a navigation event on every enabling.

#include "app/shared/ui/Presentable.h"
#include "progression/ranking/Presentation/SeasonalRankingScreenPresenter.h"
#include "toolkit/navigator/VantaView.h"

#include <memory>

namespace Norvale::Features::Ranking::VantaDelivery {

class VantaSeasonalRankingScreen final
    : public ::ViewNavigator::Infrastructure::Behaviours::VantaView,
      public Application::SharedUI::Presentable {
  protected:
    void DidLoad() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<Presentation::SeasonalRankingScreenPresenter> presenter_;
};

}  // namespace Norvale::Features::Ranking::VantaDelivery

#pragma once
// The season state checker in the scene: on every enabling it fetches the ranking and pushes the
// end-of-season popup when the season waits to be collected. Builds its presenter from the
// registry when it wakes.

#include "progression/ranking/Presentation/SeasonStateCheckPresenter.h"
#include "progression/ranking/Presentation/SeasonStateCheckerWidget.h"
#include "progression/ranking/VantaDelivery/Widgets/PresentableComponent.h"

#include <memory>

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

class VantaSeasonStateChecker final
    : public PresentableComponent<Presentation::SeasonStateCheckerWidget> {
  public:
    // Logs a warning and pushes nothing while the scene has no end-of-season popup.
    void PresentEndSeasonPopUp(
        const std::shared_ptr<Package::ViewNavigator::Domain::Navigator>& navigator) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<Presentation::SeasonStateCheckPresenter> presenter_;
};

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets

#pragma once
// The seasonal ranking popup in the scene (view id "SeasonalRankingPopup"): its content is made
// in its template; the close button dismisses it. It counts as enabled from the moment it has
// appeared until it is about to disappear.

#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/ui/Button.h"
#include "progression/ranking/Presentation/SeasonalRankingPopup.h"
#include "progression/ranking/Presentation/SeasonalRankingPopupViewPresenter.h"
#include "toolkit/navigator/VantaView.h"

#include <memory>

namespace Norvale::Features::Ranking::VantaDelivery {

class VantaSeasonalRankingPopup final
    : public ::ViewNavigator::Infrastructure::Behaviours::VantaView,
      public Presentation::SeasonalRankingPopup {
  public:
    void SetCloseButton(std::shared_ptr<UI::Button> button) { closeButton_ = std::move(button); }

  protected:
    void Awake() override;
    void DidAppear() override;
    void WillDisappear() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<UI::Button> closeButton_;
    std::shared_ptr<Presentation::SeasonalRankingPopupViewPresenter> presenter_;
    Reactive::CompositeDisposable clicks_;
};

}  // namespace Norvale::Features::Ranking::VantaDelivery

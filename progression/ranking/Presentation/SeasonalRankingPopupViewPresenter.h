#pragma once
// The popup's presenter: the widgets placed in the popup run on their own, so it adds nothing.

#include "progression/ranking/Presentation/SeasonalRankingPopup.h"

namespace Norvale::Features::Ranking::Presentation {

class SeasonalRankingPopupViewPresenter final {
  public:
    // `popup` owns the presenter, so it outlives it.
    explicit SeasonalRankingPopupViewPresenter(SeasonalRankingPopup& popup) : popup_(popup) {}

  private:
    // The popup's widgets drive themselves: nothing reads it yet.
    [[maybe_unused]] SeasonalRankingPopup& popup_;
};

}  // namespace Norvale::Features::Ranking::Presentation

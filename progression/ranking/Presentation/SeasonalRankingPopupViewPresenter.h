#pragma once
// The popup's presenter: the widgets placed in the popup run on their own, so it adds nothing.

#include "progression/ranking/Presentation/SeasonalRankingPopup.h"

#include <memory>
#include <utility>

namespace Norvale::Features::Ranking::Presentation {

class SeasonalRankingPopupViewPresenter final {
  public:
    // Weak: the popup owns its presenter.
    explicit SeasonalRankingPopupViewPresenter(std::weak_ptr<SeasonalRankingPopup> popup)
        : popup_(std::move(popup)) {}

  private:
    std::weak_ptr<SeasonalRankingPopup> popup_;
};

}  // namespace Norvale::Features::Ranking::Presentation

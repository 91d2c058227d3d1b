#pragma once
// On each enabling of the season state checker: fetches the ranking and, when the season waits to
// be collected, has the checker push the end-of-season popup. The fetch is not tied to the
// checker: a reply after it was disabled still acts, one after it was destroyed does not. Made
// with std::make_shared.

#include "platform_if/rx/CompositeDisposable.h"
#include "progression/ranking/Core/Actions/RefreshSeasonalRanking.h"
#include "progression/ranking/Presentation/SeasonStateCheckerWidget.h"

#include <memory>

namespace Norvale::Features::Ranking::Presentation {

class SeasonStateCheckPresenter final
    : public std::enable_shared_from_this<SeasonStateCheckPresenter> {
  public:
    SeasonStateCheckPresenter(SeasonStateCheckerWidget& widget,
                              std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh,
                              std::weak_ptr<Package::ViewNavigator::Domain::Navigator> navigator);
    ~SeasonStateCheckPresenter();
    SeasonStateCheckPresenter(const SeasonStateCheckPresenter&) = delete;
    SeasonStateCheckPresenter& operator=(const SeasonStateCheckPresenter&) = delete;

  private:
    void Present();

    SeasonStateCheckerWidget& widget_;
    std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh_;
    // Weak: the navigator holds the checker's screen, which holds this presenter.
    std::weak_ptr<Package::ViewNavigator::Domain::Navigator> navigator_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Ranking::Presentation

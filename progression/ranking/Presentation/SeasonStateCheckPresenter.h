#pragma once
// On each enabling of the season state checker: fetches the ranking and, when the season waits to
// be collected, has the checker push the end-of-season popup. The fetch is not tied to the
// checker: a reply after it was disabled still acts.

#include "progression/ranking/Core/Actions/RefreshSeasonalRanking.h"
#include "progression/ranking/Presentation/SeasonStateCheckerWidget.h"

#include <memory>

namespace Norvale::Features::Ranking::Presentation {

class SeasonStateCheckPresenter final {
  public:
    SeasonStateCheckPresenter(std::shared_ptr<SeasonStateCheckerWidget> widget,
                              std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh,
                              std::shared_ptr<Package::ViewNavigator::Domain::Navigator> navigator);
    ~SeasonStateCheckPresenter();
    SeasonStateCheckPresenter(const SeasonStateCheckPresenter&) = delete;
    SeasonStateCheckPresenter& operator=(const SeasonStateCheckPresenter&) = delete;

  private:
    void Present();

    std::shared_ptr<SeasonStateCheckerWidget> widget_;
    std::shared_ptr<Core::Actions::RefreshSeasonalRanking> refresh_;
    std::shared_ptr<Package::ViewNavigator::Domain::Navigator> navigator_;
    Scene::Event<>::Token enabledToken_ = 0;
};

}  // namespace Norvale::Features::Ranking::Presentation

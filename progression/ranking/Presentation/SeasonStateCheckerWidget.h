#pragma once
// An invisible component that opens the end-of-season popup when the season waits to be
// collected.

#include "app/shared/ui/Presentable.h"
#include "toolkit/navigator/Navigator.h"

#include <memory>

namespace Norvale::Features::Ranking::Presentation {

class SeasonStateCheckerWidget : public Application::SharedUI::Presentable {
  public:
    virtual void PresentEndSeasonPopUp(
        const std::shared_ptr<Package::ViewNavigator::Domain::Navigator>& navigator) = 0;
};

}  // namespace Norvale::Features::Ranking::Presentation

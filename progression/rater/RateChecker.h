#pragma once
// What the rating check sees of the dashboard: the moment the dashboard appears, and the one
// thing it can do there.

#include "app/shared/ui/Presentable.h"

namespace Norvale::Features::Rater {

class RateChecker : public Application::SharedUI::Presentable {
  public:
    // Opens the pre-rater popup over the dashboard.
    virtual void ShowPreRate() = 0;
};

}  // namespace Norvale::Features::Rater

#pragma once
// Asks the rules each time the dashboard appears, and opens the pre-rater popup when they say
// so. Listens to its checker until it is destroyed.

#include "progression/rater/RateChecker.h"
#include "progression/rater/RateConditionsService.h"

#include <memory>

namespace Norvale::Features::Rater {

class RateCheckerPresenter final {
  public:
    RateCheckerPresenter(std::shared_ptr<RateChecker> view,
                         std::shared_ptr<RateConditionsService> rateConditionsService);
    ~RateCheckerPresenter();
    RateCheckerPresenter(const RateCheckerPresenter&) = delete;
    RateCheckerPresenter& operator=(const RateCheckerPresenter&) = delete;

  private:
    void Check();

    std::shared_ptr<RateChecker> view_;
    std::shared_ptr<RateConditionsService> rateConditionsService_;
    Scene::Event<>::Token enabledToken_ = 0;
};

}  // namespace Norvale::Features::Rater

#pragma once
// Asks the rules each time the dashboard appears, and opens the pre-rater popup when they say
// so. Listens to its checker until it is destroyed.

#include "platform_if/rx/CompositeDisposable.h"
#include "progression/rater/RateChecker.h"
#include "progression/rater/RateConditionsService.h"

#include <memory>

namespace Norvale::Features::Rater {

class RateCheckerPresenter final {
  public:
    RateCheckerPresenter(RateChecker& view,
                         std::shared_ptr<RateConditionsService> rateConditionsService);
    ~RateCheckerPresenter();
    RateCheckerPresenter(const RateCheckerPresenter&) = delete;
    RateCheckerPresenter& operator=(const RateCheckerPresenter&) = delete;

  private:
    void Check();

    RateChecker& view_;
    std::shared_ptr<RateConditionsService> rateConditionsService_;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Rater

#include "progression/rater/RateCheckerPresenter.h"

#include <utility>

namespace Norvale::Features::Rater {

RateCheckerPresenter::RateCheckerPresenter(
    RateChecker& view, std::shared_ptr<RateConditionsService> rateConditionsService)
    : view_(view), rateConditionsService_(std::move(rateConditionsService)) {
    // The view owns the presenter and the listener goes with it, so `this` outlives every call.
    lifetime_.Add(view_.OnEnabled().AddListener([this] { Check(); }));
}

RateCheckerPresenter::~RateCheckerPresenter() {
    lifetime_.Dispose();
}

void RateCheckerPresenter::Check() {
    if (rateConditionsService_->ShouldShowPreRater()) view_.ShowPreRate();
}

}  // namespace Norvale::Features::Rater

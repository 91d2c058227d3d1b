#include "progression/rater/RateCheckerPresenter.h"

#include <utility>

namespace Norvale::Features::Rater {

RateCheckerPresenter::RateCheckerPresenter(
    std::shared_ptr<RateChecker> view, std::shared_ptr<RateConditionsService> rateConditionsService)
    : view_(std::move(view)), rateConditionsService_(std::move(rateConditionsService)) {
    // The view owns the presenter and the listener goes with it, so `this` outlives every call.
    enabledToken_ = view_->OnEnabled().AddListener([this] { Check(); });
}

RateCheckerPresenter::~RateCheckerPresenter() {
    view_->OnEnabled().RemoveListener(enabledToken_);
}

void RateCheckerPresenter::Check() {
    if (rateConditionsService_->ShouldShowPreRater()) view_->ShowPreRate();
}

}  // namespace Norvale::Features::Rater

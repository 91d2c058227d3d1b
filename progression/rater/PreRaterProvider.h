#pragma once
// The pre-rater popup, made once from the template of the view id "PreRatePopup" and handed
// out again while it lives.

#include "progression/rater/VantaPreRaterPopup.h"

#include <memory>

namespace Norvale::Features::Rater::PreRaterProvider {

std::shared_ptr<VantaPreRaterPopup> View();

}  // namespace Norvale::Features::Rater::PreRaterProvider

#pragma once
// The iOS rater: the platform shows its own rating prompt, so nothing is passed on.

#include "platform/apprater/IAppRaterProvider.h"

namespace Norvale::AppRater::Domain::Providers {

class AppRateriOS final : public IAppRaterProvider {
  public:
    void Configure(const std::string& /*appId*/, int /*attemptsToShow*/) override {}
    void ShowWith(const Configuration::AppRaterData& /*data*/) override {}
};

}  // namespace Norvale::AppRater::Domain::Providers

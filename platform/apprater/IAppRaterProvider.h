#pragma once
// The platform side of the app rater.

#include "platform/apprater/AppRaterData.h"

#include <string>

namespace Norvale::AppRater::Domain {

class IAppRaterProvider {
  public:
    virtual ~IAppRaterProvider() = default;
    virtual void Configure(const std::string& appId, int attemptsToShow) = 0;
    virtual void ShowWith(const Configuration::AppRaterData& data) = 0;
};

}  // namespace Norvale::AppRater::Domain

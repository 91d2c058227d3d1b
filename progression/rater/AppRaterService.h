#pragma once
// The rating dialog over the platform's app rater: one rater made for Android that shows the
// dialog from the first request.

#include "platform/apprater/AppRater.h"
#include "progression/rater/RaterService.h"

#include <memory>

namespace Norvale::Features::Rater {

class AppRaterService final : public RaterService {
  public:
    // Requests after which the native dialog shows.
    static constexpr int AttemptsToShow = 1;

    // Makes the native rater at once, so the activity and the native bridge must be ready.
    AppRaterService();

    void ShowWith(const std::string& title, const std::string& message,
                  const std::string& rateNowLabel, const std::string& rateLaterLabel,
                  const std::string& notNowLabel) override;

  private:
    std::shared_ptr<AppRater::Domain::AppRater> appRater_;
};

}  // namespace Norvale::Features::Rater

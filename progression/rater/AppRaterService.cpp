/*
 * Makes one Android app rater in the constructor, keeps it as long as the service lives, and
 * passes it the five dialog texts unchanged and in order.
 */
#include "progression/rater/AppRaterService.h"

namespace Norvale::Features::Rater {

AppRaterService::AppRaterService()
    : appRater_(AppRater::Domain::AppRater::CreateForAndroidWith(AttemptsToShow)) {}

void AppRaterService::ShowWith(const std::string& title, const std::string& message,
                               const std::string& rateNowLabel, const std::string& rateLaterLabel,
                               const std::string& notNowLabel) {
    appRater_->ShowWith(title, message, rateNowLabel, rateLaterLabel, notNowLabel);
}

}  // namespace Norvale::Features::Rater

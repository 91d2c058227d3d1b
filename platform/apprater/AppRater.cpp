/*
 * Builds a rater for one platform and guards what reaches its provider. Each factory picks a
 * provider type and hands over to Make; the constructor then configures that provider, so a rater
 * is ready for use as soon as it exists. Both Show() and the overload taking loose texts end in
 * ShowWith(data), which passes through the ShowAppRater action to the same provider. Requests are
 * not counted here: whether a dialog appears is left to the provider.
 */
#include "platform/apprater/AppRater.h"

#include "platform/apprater/AppRaterAndroid.h"
#include "platform/apprater/AppRaterEditor.h"
#include "platform/apprater/AppRateriOS.h"
#include "platform/apprater/InvalidAppRaterData.h"
#include "platform_if/runtime/Exceptions.h"

namespace Norvale::AppRater::Domain {

using Configuration::AppRaterData;

namespace {

// The data is made, and so checked, by the caller before the provider exists.
template <class Provider>
std::shared_ptr<AppRater> Make(const std::string& appId, int attempsToShow,
                               std::optional<AppRaterData> data) {
    // The provider is created as an argument, so it exists before the AppRater constructor runs,
    // and an exception from the provider's own constructor leaves no rater behind.
    return std::make_shared<AppRater>(appId, attempsToShow, std::move(data),
                                      std::make_shared<Provider>());
}

}  // namespace

// Initialisers run in the order the members are declared in the class. _appRaterProvider has to
// stay declared before _showAppRater, because the action copies the member after the parameter has
// been moved from. Rater and action then share one provider.
AppRater::AppRater(const std::string& appId, int attempsToShow,
                   std::optional<AppRaterData> appRaterData,
                   std::shared_ptr<IAppRaterProvider> appRaterProvider)
    : _appRaterData(std::move(appRaterData)),
      _appRaterProvider(std::move(appRaterProvider)),
      _showAppRater(Actions::ShowAppRater::CreateWith(_appRaterProvider)) {
    // Needs a non-null provider, and reads the member because the parameter is empty after the
    // move.
    _appRaterProvider->Configure(appId, attempsToShow);
}

std::shared_ptr<AppRater> AppRater::CreateForAndroidWith(int attempsToShow) {
    // With no stored texts, Show() throws on this rater; the texts have to come through ShowWith.
    return Make<Providers::AppRaterAndroid>("", attempsToShow, std::nullopt);
}

std::shared_ptr<AppRater> AppRater::CreateForAndroidWith(int attempsToShow, std::string title,
                                                         std::string message,
                                                         std::string rateNowLabel,
                                                         std::string rateLaterLabel,
                                                         std::string notNowLabel) {
    return Make<Providers::AppRaterAndroid>(
        "", attempsToShow,
        AppRaterData::With(std::move(title), std::move(message), std::move(rateNowLabel),
                           std::move(rateLaterLabel), std::move(notNowLabel)));
}

std::shared_ptr<AppRater> AppRater::CreateForiOSWith(const std::string& appId, int attempsToShow) {
    AssertValidAppId(appId);
    return Make<Providers::AppRateriOS>(appId, attempsToShow, std::nullopt);
}

std::shared_ptr<AppRater> AppRater::CreateForiOSWith(const std::string& appId, int attempsToShow,
                                                     std::string title, std::string message,
                                                     std::string rateNowLabel,
                                                     std::string rateLaterLabel,
                                                     std::string notNowLabel) {
    // Tested before the texts are built, so an empty app id is the error reported even when the
    // texts are empty too.
    AssertValidAppId(appId);
    return Make<Providers::AppRateriOS>(
        appId, attempsToShow,
        AppRaterData::With(std::move(title), std::move(message), std::move(rateNowLabel),
                           std::move(rateLaterLabel), std::move(notNowLabel)));
}

std::shared_ptr<AppRater> AppRater::CreateForEditorWith(int attempsToShow) {
    return Make<Providers::AppRaterEditor>("", attempsToShow, std::nullopt);
}

std::shared_ptr<AppRater> AppRater::CreateForEditorWith(int attempsToShow, std::string title,
                                                        std::string message,
                                                        std::string rateNowLabel,
                                                        std::string rateLaterLabel,
                                                        std::string notNowLabel) {
    return Make<Providers::AppRaterEditor>(
        "", attempsToShow,
        AppRaterData::With(std::move(title), std::move(message), std::move(rateNowLabel),
                           std::move(rateLaterLabel), std::move(notNowLabel)));
}

void AppRater::AssertValidAppId(const std::string& appId) {
    if (appId.empty()) {
        throw System::ArgumentException("App Id cannot be null or Empty in iOS Platform.");
    }
}

void AppRater::Show() const {
    // Throws before the provider is called, so with the editor provider a failed Show() does not
    // count towards the n-th request.
    if (!_appRaterData) {
        throw Errors::InvalidAppRaterData(
            "You attempt to show AppRater with null data information.");
    }
    ShowWith(*_appRaterData);
}

void AppRater::ShowWith(const AppRaterData& data) const {
    _showAppRater.With(data);
}

void AppRater::ShowWith(std::string title, std::string message, std::string rateNowLabel,
                        std::string rateLaterLabel, std::string notNowLabel) const {
    // The temporary data lives until the call returns, and an empty text throws while it is built,
    // before the provider sees a request.
    ShowWith(AppRaterData::With(std::move(title), std::move(message), std::move(rateNowLabel),
                                std::move(rateLaterLabel), std::move(notNowLabel)));
}

}  // namespace Norvale::AppRater::Domain

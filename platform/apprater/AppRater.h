#pragma once
// The store-rating dialog of the platform, with five texts supplied by the game. The provider is
// configured with the number of requests after which the dialog shows when the rater is made.
//
//   auto rater = AppRater::CreateForAndroidWith(1);
//   rater->ShowWith(title, message, rateNow, rateLater, notNow);   // argument error on an empty
//   text
//
// - `auto rater = Domain::AppRater::CreateForAndroidWith(1);` makes the Android object
//   "com.norvale.apprater.AppRater" with the current activity and configures it at once;
//   `rater->ShowWith(title, message, rateNowLabel, rateLaterLabel, notNowLabel)` checks the texts
//   in that order (`System::ArgumentException` "{title} cannot be null or empty." with
//   `ParamName()` "title", ...) before anything reaches the provider. Also `CreateForiOSWith(appId,
//   n[, texts])` (app id required), `CreateForEditorWith(n[, texts])` (logs the texts on every n-th
//   request) and `Show()` for a rater made with texts (`Domain::Errors::InvalidAppRaterData`
//   without). Bridge failures reach the caller as `Engine::NativeBridgeException`.
// - On the host the class is registered by `MakeNativeRuntime`; tests use `auto records =
//   Host::RegisterAppRaterClass(*registry)` (with `RegisterPlayerClass` for the activity) and read
//   `records->Objects()`: each object's `AttemptsToShow`, `Requested` and `Opened` dialogs (it
//   opens on every n-th request).

#include "platform/apprater/AppRaterData.h"
#include "platform/apprater/IAppRaterProvider.h"
#include "platform/apprater/ShowAppRater.h"

#include <memory>
#include <optional>
#include <string>

namespace Norvale::AppRater::Domain {

class AppRater {
  public:
    // Configures the provider at once. The texts have no empty form for a Maybe to hold, so
    // absent data is a std::optional.
    AppRater(const std::string& appId, int attempsToShow,
             std::optional<Configuration::AppRaterData> appRaterData,
             std::shared_ptr<IAppRaterProvider> appRaterProvider);

    // Over the Android provider, with an empty app id.
    static std::shared_ptr<AppRater> CreateForAndroidWith(int attempsToShow);
    static std::shared_ptr<AppRater> CreateForAndroidWith(int attempsToShow, std::string title,
                                                          std::string message,
                                                          std::string rateNowLabel,
                                                          std::string rateLaterLabel,
                                                          std::string notNowLabel);
    // The app id is required: System::ArgumentException when it is empty.
    static std::shared_ptr<AppRater> CreateForiOSWith(const std::string& appId, int attempsToShow);
    static std::shared_ptr<AppRater> CreateForiOSWith(const std::string& appId, int attempsToShow,
                                                      std::string title, std::string message,
                                                      std::string rateNowLabel,
                                                      std::string rateLaterLabel,
                                                      std::string notNowLabel);
    // Over the editor provider, which logs.
    static std::shared_ptr<AppRater> CreateForEditorWith(int attempsToShow);
    static std::shared_ptr<AppRater> CreateForEditorWith(int attempsToShow, std::string title,
                                                         std::string message,
                                                         std::string rateNowLabel,
                                                         std::string rateLaterLabel,
                                                         std::string notNowLabel);

    static void AssertValidAppId(const std::string& appId);

    // With the texts the rater was built with; Errors::InvalidAppRaterData when it has none.
    void Show() const;
    void ShowWith(const Configuration::AppRaterData& data) const;
    void ShowWith(std::string title, std::string message, std::string rateNowLabel,
                  std::string rateLaterLabel, std::string notNowLabel) const;

  private:
    std::optional<Configuration::AppRaterData> _appRaterData;
    std::shared_ptr<IAppRaterProvider> _appRaterProvider;
    Actions::ShowAppRater _showAppRater;
};

}  // namespace Norvale::AppRater::Domain

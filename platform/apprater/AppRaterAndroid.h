#pragma once
// The rater of the phone: the maker's Android AppRater object, created with the application's
// current activity through the native bridge; it decides whether and when its dialog opens.

#include "platform/apprater/IAppRaterProvider.h"
#include "platform_if/bridge/NativeBridge.h"

#include <string_view>

namespace Norvale::AppRater::Domain::Providers {

class AppRaterAndroid final : public IAppRaterProvider {
  public:
    static constexpr std::string_view JAVA_CLASS = "com.norvale.apprater.AppRater";
    static constexpr std::string_view JAVA_METHOD_CONFIGURE = "configureAppRater";
    static constexpr std::string_view JAVA_METHOD_SHOW_APP_RATE = "showAppRateDialog";

    // Throws Engine::NativeBridgeException when the object cannot be made.
    AppRaterAndroid();

    // Passes the attempt count only: the Android class knows its own store entry.
    void Configure(const std::string& appId, int attemptsToShow) override;
    void ShowWith(const Configuration::AppRaterData& data) override;

  private:
    Engine::NativeObject javaObject;
};

}  // namespace Norvale::AppRater::Domain::Providers

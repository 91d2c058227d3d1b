/*
 * Forwards rating calls to a Java object through the native bridge, keeping no attempt count on
 * this side.
 */
#include "platform/apprater/AppRaterAndroid.h"

#include "platform_if/bridge/NativePlayer.h"

#include <cstdint>

namespace Norvale::AppRater::Domain::Providers {

AppRaterAndroid::AppRaterAndroid()
    : javaObject(JAVA_CLASS, Engine::NativePlayer::CurrentActivity()) {}

void AppRaterAndroid::Configure(const std::string& /*appId*/, int attemptsToShow) {
    javaObject.Call(JAVA_METHOD_CONFIGURE, static_cast<std::int32_t>(attemptsToShow));
}

void AppRaterAndroid::ShowWith(const Configuration::AppRaterData& data) {
    // The Java method receives the five texts by position, so this order has to match its
    // parameters.
    javaObject.Call(JAVA_METHOD_SHOW_APP_RATE, data.Title(), data.Message(), data.RateNowLabel(),
                    data.RateLaterLabel(), data.NotNowLabel());
}

}  // namespace Norvale::AppRater::Domain::Providers

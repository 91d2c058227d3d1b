/*
 * Derives server time from two snapshots taken together: the server's value and the local
 * real-time counter. With 1000 set at local 200, a reading at local 350 gives 1150. Both snapshots
 * must change together, or the elapsed part would be counted from the wrong moment.
 */
#include "app/shared/clock/ServerClockService.h"

#include "platform_if/time/IFrameLoop.h"

#include <cmath>

namespace Norvale::Application {

ServerClockService::ServerClockService() : localTimeMillisSnapshot_(LocalTimeMillis()) {}

void ServerClockService::SetServerMillis(std::int64_t millis) {
    localTimeMillisSnapshot_ = LocalTimeMillis();
    serverTimeMillisSnapshot_ = millis;
}

std::int64_t ServerClockService::NowInServerTimeMillis() const {
    return serverTimeMillisSnapshot_ + (LocalTimeMillis() - localTimeMillisSnapshot_);
}

System::DateTime ServerClockService::NowInServer() const {
    return System::DateTime::UnixEpoch().AddMilliseconds(NowInServerTimeMillis());
}

System::TimeSpan ServerClockService::ToNextDay() const {
    const System::DateTime now = NowInServer();
    // Adding the day before cutting off the time gives the next midnight: at 22:30 the result is
    // 1.5 h.
    return now.AddDays(1).Date() - now;
}

std::int64_t ServerClockService::LocalTimeMillis() {
    const auto seconds =
        static_cast<float>(Platform::CurrentFrameLoop().Time().RealtimeSinceStartup());
    const float millis = seconds * 1000.0f;
    // The default rounding mode rounds halves to even.
    return static_cast<std::int64_t>(std::nearbyint(millis));
}

}  // namespace Norvale::Application

#pragma once
// The server's clock: the server time read once by a request, advanced by the engine's real-time
// counter, which changes of the device clock do not move. Until the first synchronisation it
// counts up from 1970-01-01 00:00, starting when the service was built. Main thread only.
//
//   clock->SetServerMillis(answer);              // from GET "/user/config"
//   clock->NowInServerTimeMillis();              // answer + milliseconds since then
//   clock->ToNextDay();                          // time left until the server's next midnight
//
// - Resolve `Clock` for the device's UTC time (`DefaultClock`), `ServerClockService` for the
//   server's (`NowInServer()`, unspecified kind; `NowInServerTimeMillis()`; `ToNextDay()`), which
//   counts on from the last `SynchronizeServerClock::Execute()` with the engine's real time.
//   `ClockSynchronization::ServerToDevice/DeviceToServer` move dates between the two.
// - `CountDown::Run(total[, tick])` is a per-frame stream of the time left; it completes on the
//   first frame after the end, without a final value.
// - `DateUtils::SerializeTime(date)` writes the round-trip "O" text (seven fractional digits, "Z",
//   the local offset or nothing by kind); `DeserializeTime("")` is `MinValue()`, any other text
//   must be that exact form (`System::FormatException`). `Prettify(span)`, `Divide(a, b)`.
// - Tests: `Host::ScopedFrameLoop` and `AdvanceTime` move the server clock's real-time counter.

#include "app/shared/clock/Clock.h"
#include "platform_if/runtime/DateTime.h"
#include "platform_if/runtime/TimeSpan.h"

#include <cstdint>

namespace Norvale::Application {

class ServerClockService : public Clock {
  public:
    ServerClockService();

    void SetServerMillis(std::int64_t millis);
    std::int64_t NowInServerTimeMillis() const;
    // 1970-01-01 (unspecified kind) plus NowInServerTimeMillis().
    virtual System::DateTime NowInServer() const;
    // From NowInServer() to the following midnight of the server date: 24 h at midnight.
    virtual System::TimeSpan ToNextDay() const;
    System::DateTime Now() const override { return NowInServer(); }

    // The engine's real time since start-up in milliseconds: the 32-bit float seconds times 1000
    // in single precision, rounded half to even.
    static std::int64_t LocalTimeMillis();

  private:
    std::int64_t localTimeMillisSnapshot_;
    std::int64_t serverTimeMillisSnapshot_ = 0;
};

}  // namespace Norvale::Application

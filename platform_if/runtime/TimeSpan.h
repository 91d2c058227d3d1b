/*
 * Keeps a span as one signed 64-bit tick count and computes everything else from it. The factories
 * multiply whole units into ticks, the component getters divide and take a remainder, and the
 * Total getters divide as doubles. Sums and products must fit in 64 bits, about 29,000 years
 * either way, because signed overflow is undefined.
 */
#pragma once
// A signed span of time in ticks of 100 ns, with the calendar components the game shows
// (Days, Hours, Minutes, Seconds of the span, not its totals).
//
//   auto left = TimeSpan::FromMinutes(90) - TimeSpan::FromSeconds(30);
//   left.Hours();              // 1
//   left.Minutes();            // 29
//   left.TotalMilliseconds();  // 5'370'000

#include <chrono>
#include <compare>
#include <cstdint>

namespace System {

class TimeSpan {
  public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    // Comes to 864'000'000'000 ticks, too many for 32 bits, which is why the constants are 64-bit.
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    constexpr TimeSpan() = default;
    // Explicit, so a bare integer is never silently taken for ticks.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // Any std::chrono duration, truncated toward zero to whole ticks.
    template <class Rep, class Period>
    constexpr TimeSpan(std::chrono::duration<Rep, Period> duration)  // NOLINT: implicit on purpose
        : ticks_(std::chrono::duration_cast<Duration>(duration).count()) {}

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // The factories take whole units; a fraction can come through the std::chrono constructor,
    // where `std::chrono::duration<double>(0.5)` gives 5'000'000 ticks.
    static constexpr TimeSpan FromMilliseconds(std::int64_t ms) {
        return TimeSpan(ms * TicksPerMillisecond);
    }
    static constexpr TimeSpan FromSeconds(std::int64_t s) { return TimeSpan(s * TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(std::int64_t m) { return TimeSpan(m * TicksPerMinute); }
    static constexpr TimeSpan FromHours(std::int64_t h) { return TimeSpan(h * TicksPerHour); }
    static constexpr TimeSpan FromDays(std::int64_t d) { return TimeSpan(d * TicksPerDay); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Components, each with the span's sign.
    constexpr std::int32_t Days() const { return static_cast<std::int32_t>(ticks_ / TicksPerDay); }
    // Divides first, then takes the remainder: 25 hours gives 25 % 24 = 1, with the other 24
    // counted by Days(). Both steps truncate toward zero, so a span of -90 minutes has Hours() -1
    // and Minutes() -30.
    constexpr std::int32_t Hours() const {
        return static_cast<std::int32_t>(ticks_ / TicksPerHour % 24);
    }
    constexpr std::int32_t Minutes() const {
        return static_cast<std::int32_t>(ticks_ / TicksPerMinute % 60);
    }
    constexpr std::int32_t Seconds() const {
        return static_cast<std::int32_t>(ticks_ / TicksPerSecond % 60);
    }
    constexpr std::int32_t Milliseconds() const {
        return static_cast<std::int32_t>(ticks_ / TicksPerMillisecond % 1000);
    }
    // The cast comes before the division to keep the fraction: 15'000 ticks give 1.5.
    constexpr double TotalMilliseconds() const {
        return static_cast<double>(ticks_) / TicksPerMillisecond;
    }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }

    constexpr Duration ToDuration() const { return Duration(ticks_); }

    // The lowest 64-bit value has no positive counterpart and must not be negated.
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) {
        ticks_ += other.ticks_;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan other) {
        ticks_ -= other.ticks_;
        return *this;
    }

    // Compares the tick counts; defaulting this operator also supplies `==`.
    constexpr auto operator<=>(const TimeSpan&) const = default;

  private:
    std::int64_t ticks_ = 0;
};

}  // namespace System

#pragma once
// Time and frame information of the running host, read on the main thread.

#include <cstdint>

namespace Norvale::Platform {

class ITime {
  public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    virtual ~ITime() = default;
    // Seconds between the previous frame and this one, times the time scale (0 while it is 0).
    virtual float DeltaTime() const = 0;
    // Seconds between the previous frame and this one, whatever the time scale.
    virtual float UnscaledDeltaTime() const = 0;
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float scale) = 0;
    // Scaled seconds since start-up: the sum of every frame's DeltaTime.
    virtual double Time() const = 0;
    // Seconds of the host's clock since start-up, whatever the time scale and frames.
    virtual double RealtimeSinceStartup() const = 0;
    // Frames begun since start-up; 0 before the first frame.
    virtual int64_t FrameCount() const = 0;
    // Frames per second the host aims at; 0 or below means the host's default.
    virtual int TargetFrameRate() const = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    // Seconds of inactivity before the screen dims; NeverSleep keeps it on, SystemSetting (the
    // default) leaves it to the device.
    virtual int SleepTimeout() const = 0;
    virtual void SetSleepTimeout(int seconds) = 0;
};

}  // namespace Norvale::Platform

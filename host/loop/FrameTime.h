#pragma once
// The time and frame information of one frame loop, updated at the start of each frame.

#include "host/loop/Clock.h"
#include "platform_if/time/ITime.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace Norvale::Host {

class FrameTime final : public Platform::ITime {
  public:
    static constexpr int DefaultFrameRate = 60;

    explicit FrameTime(std::shared_ptr<const IClock> clock) : clock_(std::move(clock)) {}

    float DeltaTime() const override { return deltaTime_; }
    float UnscaledDeltaTime() const override { return unscaledDeltaTime_; }
    float TimeScale() const override { return timeScale_; }
    void SetTimeScale(float scale) override { timeScale_ = scale; }
    double Time() const override { return time_; }
    double RealtimeSinceStartup() const override {
        return std::chrono::duration<double>(clock_->Elapsed()).count();
    }
    int64_t FrameCount() const override { return frameCount_; }
    int TargetFrameRate() const override { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }
    int SleepTimeout() const override { return sleepTimeout_; }
    void SetSleepTimeout(int seconds) override { sleepTimeout_ = seconds; }

    // The frame rate the loop paces itself by: the target, or the default when none is set.
    int EffectiveFrameRate() const {
        return targetFrameRate_ > 0 ? targetFrameRate_ : DefaultFrameRate;
    }

    // Starts a frame at the clock's present reading.
    void BeginFrame() {
        // From whole clock ticks, so that frames of a fixed virtual step get exactly that delta.
        const Reactive::Duration now = clock_->Elapsed();
        unscaledDeltaTime_ =
            static_cast<float>(std::chrono::duration<double>(now - frameStart_).count());
        deltaTime_ = timeScale_ > 0.0f ? unscaledDeltaTime_ * timeScale_ : 0.0f;
        frameStart_ = now;
        time_ += deltaTime_;
        ++frameCount_;
    }

  private:
    std::shared_ptr<const IClock> clock_;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    Reactive::Duration frameStart_{};
    int64_t frameCount_ = 0;
    int targetFrameRate_ = -1;
    int sleepTimeout_ = SystemSetting;
};

}  // namespace Norvale::Host

#pragma once
// The ready-and-go message of the race start, as its presenter drives it.

#include "app/shared/ui/Presentable.h"
#include "platform_if/runtime/TimeSpan.h"

namespace Norvale::Features::Gameplay::Hud {

class CountDownWidget : public virtual Application::SharedUI::Presentable {
  public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void ShowCount(int value, System::TimeSpan stepsDuration) = 0;
    virtual void ShowStart(System::TimeSpan stepsDuration) = 0;
    // The device's real time since start-up, in seconds.
    virtual float RealTimeSinceStart() = 0;
};

}  // namespace Norvale::Features::Gameplay::Hud

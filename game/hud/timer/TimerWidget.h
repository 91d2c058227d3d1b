#pragma once
// The radial answer clock as its presenter drives it.

#include "platform_if/scene/Event.h"

namespace Norvale::Features::Gameplay::Hud {

class TimerWidget {
  public:
    virtual ~TimerWidget() = default;

    virtual Scene::Event<>& OnShow() = 0;
    virtual Scene::Event<>& OnHide() = 0;
    virtual void Clear() = 0;
    virtual void SetUpClock(int totalSeconds) = 0;
    virtual void SetSecondsLeft(float time) = 0;
    virtual void PlayBeat() = 0;
    virtual void PlayAlert() = 0;
    virtual void RoundEnded() = 0;
};

}  // namespace Norvale::Features::Gameplay::Hud

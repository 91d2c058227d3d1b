#pragma once
// The radial answer clock: a fill draining from full to empty over the question's whole seconds,
// a beat every second above 5, an alert at 5 and a hurry-up sound from 3 down. Its first child
// holds the visible clock.

#include "app/features/audio/AudioChannels.h"
#include "game/hud/timer/TimerWidget.h"
#include "game/hud/timer/TimerWidgetPresenter.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/audio/AudioClip.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"

#include <memory>

namespace Norvale::Features::Gameplay::Hud {

class VantaTimerWidget : public Scene::Component, public TimerWidget {
  public:
    static int Beat();
    static int Alert();
    static int Show();
    static int Hide();

    // Set in the template.
    std::shared_ptr<UI::Image> Fill;
    std::shared_ptr<UI::TextGraphic> Text;
    Sound::AudioClipPtr hurryUpSound;
    std::shared_ptr<Animation::Animator> animator;

    Scene::Event<>& OnShow() override { return onShow_; }
    Scene::Event<>& OnHide() override { return onHide_; }
    void Clear() override;
    void SetUpClock(int totalSeconds) override;
    void SetSecondsLeft(float time) override;
    void PlayBeat() override;
    void PlayAlert() override;
    void RoundEnded() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void StopAnimation();
    void SwitchClockOff();
    void SetTrigger(int id);
    void SetClockActive(bool active);
    void SetFill(float amount);

    std::shared_ptr<Audio::SoundFxController> soundFxController_;
    std::unique_ptr<TimerWidgetPresenter> presenter_;
    Scene::Event<> onShow_;
    Scene::Event<> onHide_;
    int totalSeconds_ = 0;
    int lastSeconds_ = 0;
};

}  // namespace Norvale::Features::Gameplay::Hud

/*
 * Splits the work with a presenter that the widget owns: the presenter decides when a step comes
 * and which one, the widget draws and sounds it. The lifecycle hooks raise the signals that the
 * presenter acts on, so the template fields have to be set before the object first wakes.
 */
#pragma once
// The ready-and-go message in the middle of the race screen: each text grows in from nothing with
// a tick, the go tick higher.

#include "app/features/audio/AudioChannels.h"
#include "game/hud/countdown/CountDownWidget.h"
#include "game/hud/countdown/CountDownWidgetPresenter.h"
#include "platform_if/audio/AudioClip.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Text.h"

#include <memory>
#include <string>

namespace Norvale::Features::Gameplay::Hud {

class VantaCountDownWidget : public Scene::Component, public CountDownWidget {
  public:
    // The ready tick plays the same clip at pitch 1, so one sound serves both steps.
    static constexpr float StartPitch = 1.4f;

    // Set in the template.
    std::shared_ptr<Scene::GameObject> content;
    // May be null: the steps then tick without drawing anything.
    std::shared_ptr<UI::RichText> message;
    Sound::AudioClipPtr countDownSfx;

    void Show() override;
    void Hide() override;
    void ShowCount(int value, System::TimeSpan stepsDuration) override;
    void ShowStart(System::TimeSpan stepsDuration) override;
    float RealTimeSinceStart() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void AnimateTextIn(System::TimeSpan stepsDuration, const std::string& messageText);
    void PlayTick(float pitch);
    void SetContentActive(bool active);

    // Holds a reference back to this widget, so it must not outlive it.
    std::unique_ptr<CountDownWidgetPresenter> presenter_;
    std::shared_ptr<Audio::SoundFxController> soundFxController_;
    std::string readyMessage_;
    std::string startMessage_;
    // The growth of the current text, replaced at each step.
    std::shared_ptr<Reactive::CompositeDisposable> disposable_ =
        std::make_shared<Reactive::CompositeDisposable>();
    // The next-frame repeat of Hide, kept apart from the text growth so that Show can cancel it
    // alone.
    std::shared_ptr<Reactive::CompositeDisposable> hideAgain_ =
        std::make_shared<Reactive::CompositeDisposable>();
};

}  // namespace Norvale::Features::Gameplay::Hud

/*
 * Draws the radial clock and relays its enabling and disabling to the presenter, which calls back
 * with the time left on each frame of a countdown. SetUpClock stores the total that later scales
 * the fill, SetSecondsLeft changes text, beat, alert and sound only when the whole second changes,
 * and RoundEnded schedules the hide trigger and the switch-off. The last second handled survives
 * from one question to the next.
 */
#include "game/hud/timer/VantaTimerWidget.h"

#include "app/di/DependencyManager.h"
#include "game/race/Widgets/HudText.h"
#include "platform_if/rx/TimeSources.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/time/IFrameLoop.h"
#include "toolkit/audio/AudioClipRequest.h"

#include <chrono>
#include <cmath>
#include <string>

namespace Norvale::Features::Gameplay::Hud {

using Application::DependencyManager;

// Hashed once, on the first call, and reused for each later trigger.
int VantaTimerWidget::Beat() {
    static const int id = Animation::Animator::StringToHash("beat");
    return id;
}
int VantaTimerWidget::Alert() {
    static const int id = Animation::Animator::StringToHash("alert");
    return id;
}
int VantaTimerWidget::Show() {
    static const int id = Animation::Animator::StringToHash("show");
    return id;
}
int VantaTimerWidget::Hide() {
    static const int id = Animation::Animator::StringToHash("hide");
    return id;
}

void VantaTimerWidget::Awake() {
    soundFxController_ = DependencyManager::Resolve<Audio::SoundFxController>();
    // Built in Awake, ahead of the first OnEnable, so its listeners exist when onShow_ is raised.
    presenter_ = std::make_unique<TimerWidgetPresenter>(
        *this, DependencyManager::Resolve<Application::ApplicationEventBus>());
}

void VantaTimerWidget::OnEnable() {
    onShow_.Invoke();
}
void VantaTimerWidget::OnDisable() {
    onHide_.Invoke();
}

void VantaTimerWidget::Clear() {
    if (Text) Text->SetText({});
    SetFill(0);
}

void VantaTimerWidget::SetUpClock(int totalSeconds) {
    if (Text) Text->SetText(DecimalText(totalSeconds));
    SetClockActive(true);
    totalSeconds_ = totalSeconds;
    SetFill(0);
    SetTrigger(Show());
}

void VantaTimerWidget::SetSecondsLeft(float time) {
    // A question without whole seconds has nothing to drain: its clock stays empty.
    SetFill(totalSeconds_ != 0 ? time / static_cast<float>(totalSeconds_) : 0.0f);
    // With 9.98 s left the floor is 9, so a 10 s question's opening number gives way on its first
    // frame.
    const int whole = static_cast<int>(std::floor(time));
    // A second equal to the last one handled changes neither text nor sound, also across
    // questions: after a clock frozen at 5, a 6 s question keeps its 6 until 4 comes.
    if (whole == lastSeconds_) return;
    lastSeconds_ = whole;
    if (Text) Text->SetText(DecimalText(whole));
    if (whole > 5)
        PlayBeat();
    else if (whole == 5)
        PlayAlert();
    if (whole <= 3) PlayEffect(soundFxController_, hurryUpSound);
}

void VantaTimerWidget::PlayBeat() {
    SetTrigger(Beat());
}
void VantaTimerWidget::PlayAlert() {
    SetTrigger(Alert());
}

void VantaTimerWidget::RoundEnded() {
    // Neither wait belongs to the presenter: a new question or a status does not stop them. Both
    // are counted from the end, so the frame that runs the first does not delay the second.
    const auto scheduler = Platform::CurrentFrameLoop().MainThreadScheduler();
    // The waits can outlast the widget, so they hold it weakly and skip the step once it is gone.
    std::weak_ptr<Scene::Component> weak = weak_from_this();
    const auto after = [&](int milliseconds, void (VantaTimerWidget::*step)()) {
        Reactive::Timer(std::chrono::milliseconds(milliseconds), scheduler)
            .Subscribe([weak, step](std::int64_t) {
                if (Scene::IsAlive(weak))
                    (std::static_pointer_cast<VantaTimerWidget>(weak.lock()).get()->*step)();
            });
    };
    after(200, &VantaTimerWidget::StopAnimation);
    after(400, &VantaTimerWidget::SwitchClockOff);
}

void VantaTimerWidget::StopAnimation() {
    SetTrigger(Hide());
}

void VantaTimerWidget::SwitchClockOff() {
    SetClockActive(false);
}

void VantaTimerWidget::SetTrigger(int id) {
    if (animator) animator->SetTrigger(id);
}

void VantaTimerWidget::SetClockActive(bool active) {
    auto& transform = Transform();
    // Only the child is switched: turning off the widget's own object would raise OnDisable and
    // end the presenter's bus subscriptions.
    if (transform.ChildCount() > 0) transform.GetChild(0).GameObject().SetActive(active);
}

void VantaTimerWidget::SetFill(float amount) {
    if (Fill) Fill->SetFillAmount(amount);
}

}  // namespace Norvale::Features::Gameplay::Hud

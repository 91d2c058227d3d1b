/*
 * Draws the steps its presenter asks for: each text grows from zero scale while a tick plays. A
 * new step cancels the growth of the one before, since both write the same label. Hiding acts at
 * once and again on the next frame, unless a show comes in between and cancels the repeat.
 */
#include "game/hud/countdown/VantaCountDownWidget.h"

#include "app/di/DependencyManager.h"
#include "app/shared/easings/Easings.h"
#include "core/tween/RxTween.h"
#include "game/hud/RealTime.h"
#include "game/race/Widgets/HudText.h"
#include "platform_if/rx/FrameSources.h"
#include "platform_if/rx/operators/Take.h"
#include "platform_if/scene/Transform.h"
#include "toolkit/audio/AudioClipRequest.h"
#include "toolkit/translation/Translator.h"

#include <cmath>

namespace Norvale::Features::Gameplay::Hud {

using Application::DependencyManager;

// The presenter attaches its listeners as it is built, so this has to run before OnEnable raises
// the signal. Both texts are translated once here and then kept.
void VantaCountDownWidget::Awake() {
    presenter_ = std::make_unique<CountDownWidgetPresenter>(
        *this, DependencyManager::Resolve<Application::ApplicationEventBus>());
    soundFxController_ = DependencyManager::Resolve<Audio::SoundFxController>();
    startMessage_ = DependencyManager::Resolve<Translation::Translator>()->Translate("ready_go");
    readyMessage_ =
        DependencyManager::Resolve<Translation::Translator>()->Translate("countdown_ready");
}

void VantaCountDownWidget::OnEnable() {
    RaiseEnabled();
}
void VantaCountDownWidget::OnDestroy() {
    disposable_->Clear();
    hideAgain_->Clear();
}
void VantaCountDownWidget::OnDisable() {
    RaiseDisabled();
}

void VantaCountDownWidget::Show() {
    // A repeat left over from an earlier Hide would switch the content off again one frame after
    // this.
    hideAgain_->Clear();
    // Emptied so that the last race's text is not seen before the first step sets its own.
    if (message) message->SetText(std::string());
    SetContentActive(true);
}

void VantaCountDownWidget::Hide() {
    SetContentActive(false);
    // Once more on the next frame, after whatever else this frame switches on.
    hideAgain_->Clear();
    // The repeat may come after the widget is gone, so it holds a weak reference and checks it
    // instead of capturing this.
    std::weak_ptr<Scene::Component> weak = weak_from_this();
    hideAgain_->Add(Reactive::EveryUpdate().Take(1).Subscribe([weak](std::int64_t) {
        if (Scene::IsAlive(weak))
            std::static_pointer_cast<VantaCountDownWidget>(weak.lock())->SetContentActive(false);
    }));
}

// The value is ignored: any count above zero shows the same ready text.
void VantaCountDownWidget::ShowCount(int, System::TimeSpan stepsDuration) {
    AnimateTextIn(stepsDuration, readyMessage_);
    PlayTick(1.0f);
}

void VantaCountDownWidget::ShowStart(System::TimeSpan stepsDuration) {
    AnimateTextIn(stepsDuration, startMessage_);
    PlayTick(StartPitch);
}

float VantaCountDownWidget::RealTimeSinceStart() {
    return static_cast<float>(RealTimeSinceStartup());
}

void VantaCountDownWidget::AnimateTextIn(System::TimeSpan stepsDuration,
                                         const std::string& messageText) {
    // The scale drops to zero before the early return below, so a step too short to animate leaves
    // the message invisible, though its tick still plays.
    if (message) message->Transform().SetLocalScale({0, 0, 0});
    disposable_->Clear();
    const double seconds = stepsDuration.TotalSeconds();
    if (std::abs(seconds) < 0.01) return;
    // Growth takes nine tenths of the step: a step of 1000 ms grows for 900 ms and leaves the text
    // at full size for the last 100 ms.
    disposable_->Add(Utilities::Rx::RxTween::Make(0.0f, 1.0f, static_cast<float>(0.9 * seconds),
                                                  Easings::CubicOut)
                         .Subscribe([this, messageText](float s) {
                             if (!message) return;
                             // The old text stays until the scale passes a tenth, where the swap
                             // is hard to notice; the comparison keeps later frames from setting
                             // the same text again.
                             if (s > 0.1f && message->Text() != messageText)
                                 message->SetText(messageText);
                             message->Transform().SetLocalScale({s, s, 0});
                         }));
}

void VantaCountDownWidget::PlayTick(float pitch) {
    PlayEffect(soundFxController_, countDownSfx, pitch);
}

void VantaCountDownWidget::SetContentActive(bool active) {
    if (content) content->SetActive(active);
}

}  // namespace Norvale::Features::Gameplay::Hud

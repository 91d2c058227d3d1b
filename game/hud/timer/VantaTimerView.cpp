/*
 * Runs a text countdown from one frame subscription that compares the real time with a fixed end.
 * Starting or stopping first drops the previous subscription along with its finish callback and
 * empties the label; disabling drops the subscription but leaves the text as it is.
 */
#include "game/hud/timer/VantaTimerView.h"

#include "game/hud/RealTime.h"
#include "game/race/Widgets/HudText.h"
#include "platform_if/rx/FrameSources.h"

#include <cmath>
#include <string>

namespace Norvale::Features::Gameplay::Hud {

void VantaTimerView::StartTimer(float seconds, std::function<void()> onFinish) {
    StopTimer();
    const double endTime = RealTimeSinceStartup() + seconds;
    // Since only values above 0 are shown, 0 makes the first one count as new.
    shown_ = 0;
    disposables_->Add(Reactive::EveryUpdate().Subscribe(
        [this, endTime, onFinish = std::move(onFinish)](std::int64_t) {
            const auto left = static_cast<long long>(std::floor(endTime - RealTimeSinceStartup()));
            if (left > 0) {
                // Only a new second changes the text, so a running label allocates nothing.
                if (left != shown_) {
                    shown_ = left;
                    SetText(left);
                }
                return;
            }
            // Clearing ends this very handler: keep what runs after it on the stack.
            auto* self = this;
            auto finish = onFinish;
            self->disposables_->Clear();
            self->Clear();
            // Runs last, so a callback that starts a new countdown does not have it cleared here.
            if (finish) finish();
        }));
}

void VantaTimerView::StopTimer() {
    disposables_->Clear();
    Clear();
}

void VantaTimerView::OnDisable() {
    disposables_->Clear();
}

void VantaTimerView::Clear() {
    if (timerText && !timerText->Text().empty()) timerText->SetText(std::string());
}

void VantaTimerView::SetText(long long seconds) {
    if (timerText) timerText->SetText(DecimalText(seconds));
}

}  // namespace Norvale::Features::Gameplay::Hud

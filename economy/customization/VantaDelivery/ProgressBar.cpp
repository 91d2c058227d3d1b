#include "economy/customization/VantaDelivery/ProgressBar.h"

#include "app/shared/easings/Easings.h"
#include "core/tween/RxTween.h"

#include <cmath>
#include <string>
#include <utility>

namespace Norvale::Features::Customization::VantaDelivery {

void ProgressBar::SetProgress(std::int32_t current, std::int32_t total) {
    Show(static_cast<float>(current), current, total);
}

void ProgressBar::AnimateProgress(float from, float to, std::int32_t total, float duration,
                                  std::function<void()> onAnimationEnd) {
    // Ended first, so that the old animation's last value cannot follow the new one's first.
    disposables_->SetDisposable(nullptr);
    const std::weak_ptr<ProgressBar> weak =
        std::static_pointer_cast<ProgressBar>(shared_from_this());
    disposables_->SetDisposable(
        Utilities::Rx::RxTween::Make(from, to, duration, Easings::Linear)
            .Subscribe(
                [weak, total](float value) {
                    if (const auto bar = weak.lock()) {
                        bar->Show(value, static_cast<std::int32_t>(std::floor(value)), total);
                    }
                },
                [](std::exception_ptr error) { std::rethrow_exception(error); },
                [onAnimationEnd = std::move(onAnimationEnd)] {
                    if (onAnimationEnd) onAnimationEnd();
                }));
}

void ProgressBar::Show(float current, std::int32_t shownCurrent, std::int32_t total) {
    if (text != nullptr) text->SetText(std::to_string(shownCurrent) + "/" + std::to_string(total));
    // A car that needs no parts is complete: its bar is full rather than a division by zero.
    if (progress != nullptr) {
        progress->SetFillAmount(total > 0 ? current / static_cast<float>(total) : 1.0f);
    }
}

void ProgressBar::OnDestroy() {
    disposables_->Dispose();
}

}  // namespace Norvale::Features::Customization::VantaDelivery

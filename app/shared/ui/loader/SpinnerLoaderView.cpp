/*
 * Turns the count of running streams into fades of the spinner. Begin and End move the count, and
 * only its step from 0 to 1 and from 1 to 0 reach FadeIn and FadeOut. The two fades share one
 * subscription and one timestamp: each new fade measures how long ago the last began, then cancels
 * it and takes over.
 */
#include "app/shared/ui/loader/SpinnerLoaderView.h"

#include "app/shared/easings/Easings.h"
#include "core/tween/RxTween.h"
#include "platform_if/rx/Sources.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/time/WallClock.h"

#include <algorithm>
#include <chrono>

namespace Norvale::Application::SharedUI {
namespace {

using Utilities::Rx::RxTween;

void Rethrow(const std::exception_ptr& error) {
    std::rethrow_exception(error);
}

}  // namespace

SpinnerLoaderView::~SpinnerLoaderView() {
    CancelFade();
}

void SpinnerLoaderView::Awake() {
    canvasGroup_ = GetComponent<UI::CanvasGroup>();
    SetOpacity(0);
    GameObject()->SetActive(false);
}

void SpinnerLoaderView::OnDestroy() {
    CancelFade();
}

void SpinnerLoaderView::Begin() {
    // The old count is compared, so a Begin from 1 to 2 starts no fade and an End from 2 to 1
    // leaves the spinner up.
    if (inProgress_++ == 0) FadeIn();
}

void SpinnerLoaderView::End() {
    if (inProgress_-- == 1) FadeOut();
}

void SpinnerLoaderView::FadeIn() {
    // Read before the timestamp is overwritten; afterwards the elapsed time, and with it the fade,
    // would shrink to almost nothing.
    const float duration = GetTweenDuration(FadeInTime);
    beginTimestamp_ = Platform::UtcNow();
    SetOpacity(0);
    if (auto object = GameObject()) object->SetActive(true);
    // A fade-out left running would end by deactivating the object just activated.
    CancelFade();
    std::weak_ptr<SpinnerLoaderView> weak =
        std::static_pointer_cast<SpinnerLoaderView>(shared_from_this());
    // Empty sends no value, so the delay holds back only its completion; Concat then starts the
    // tween after 0.4 s at opacity 0.
    subscription_ = Reactive::Empty<float>()
                        .Delay(Reactive::Seconds(InvisibleTime))
                        .Concat(RxTween::Make(0.0f, 1.0f, duration, Easings::QuadOut))
                        .Subscribe(
                            [weak](float opacity) {
                                if (auto self = weak.lock()) self->SetOpacity(opacity);
                            },
                            Rethrow);
}

void SpinnerLoaderView::FadeOut() {
    const float duration = GetTweenDuration(FadeOutTime);
    beginTimestamp_ = Platform::UtcNow();
    CancelFade();
    // Starting from the present opacity avoids a jump: a fade-in stopped at 0.5 goes down from
    // 0.5.
    const float from = canvasGroup_ != nullptr ? canvasGroup_->Alpha() : 0.0f;
    std::weak_ptr<SpinnerLoaderView> weak =
        std::static_pointer_cast<SpinnerLoaderView>(shared_from_this());
    subscription_ = RxTween::Make(from, 0.0f, duration, Easings::QuadIn)
                        .Subscribe(
                            [weak](float opacity) {
                                if (auto self = weak.lock()) self->SetOpacity(opacity);
                            },
                            Rethrow,
                            [weak] {
                                const auto self = weak.lock();
                                if (!self) return;
                                if (auto object = self->GameObject()) object->SetActive(false);
                            });
}

// An End 0.5 s after Begin fades out over min(0.5, 0.15) = 0.15 s; a Begin 0.05 s later fades in
// over min(0.05, 0.2) = 0.05 s.
float SpinnerLoaderView::GetTweenDuration(float maxDuration) const {
    if (!beginTimestamp_) return maxDuration;
    const float elapsed =
        std::chrono::duration<float>(Platform::UtcNow() - *beginTimestamp_).count();
    return std::min(elapsed, maxDuration);
}

void SpinnerLoaderView::SetOpacity(float opacity) {
    if (canvasGroup_ != nullptr) canvasGroup_->SetAlpha(opacity);
}

void SpinnerLoaderView::CancelFade() {
    if (subscription_) std::exchange(subscription_, nullptr)->Dispose();
}

}  // namespace Norvale::Application::SharedUI

/*
 * Shows the feedback banner: each outcome supplies a text key and a color, and one shared routine
 * sets the label, starts the scale and alpha animations and returns a timed signal. That signal
 * follows a fixed length, not the end of the animations, so it comes even where none is set.
 */
#include "game/hud/question/QuestionFeedbackView.h"

#include "game/hud/question/GuessFeedback.h"
#include "platform_if/rx/TimeSources.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/time/IFrameLoop.h"
#include "platform_if/ui/Graphic.h"

#include <chrono>

namespace Norvale::Features::Gameplay::Hud {

void QuestionFeedbackView::Awake() {
    Transform().SetLocalScale({0, 0, 0});
}

void QuestionFeedbackView::OnEnable() {
    // Starts fully transparent at each enabling, while the zero scale is set only on waking.
    if (auto graphic = GameObject()->GetComponent<UI::Graphic>())
        graphic->SetColor(Scene::Color(1, 1, 1, 0));
}

Reactive::Observable<Reactive::Unit> QuestionFeedbackView::ShowCorrectFeedback() {
    return ShowFeedback(GuessFeedback::GetCorrect(), correctColor);
}

Reactive::Observable<Reactive::Unit> QuestionFeedbackView::ShowIncorrectFeedback() {
    return ShowFeedback(GuessFeedback::GetIncorrect(), incorrectColor);
}

Reactive::Observable<Reactive::Unit> QuestionFeedbackView::ShowTimeUpFeedback() {
    return ShowFeedback("TID_time_up", timeUpColor);
}

Reactive::Observable<Reactive::Unit> QuestionFeedbackView::ShowFeedback(std::string key,
                                                                        Scene::Color color) {
    // Stops following the previous feedback's animations before new ones start on the same banner.
    subscriptions_->Clear();
    if (feedback) {
        feedback->RefreshByPositionWithKey(std::move(key), {});
        if (auto label = feedback->textComponent()) label->SetColor(color);
        feedback->GameObject()->SetActive(true);
    }
    // The values are not needed; the subscription is kept so that the next feedback can drop it.
    if (feedbackAnimationScale)
        subscriptions_->Add(feedbackAnimationScale->Play().Subscribe([](auto) {}));
    if (feedbackAnimationAlpha)
        subscriptions_->Add(feedbackAnimationAlpha->Play().Subscribe([](auto) {}));
    // The timer is not put in subscriptions_, so a later feedback does not cancel the wait of an
    // earlier caller.
    return Reactive::Timer(std::chrono::milliseconds(static_cast<int>(FeedbackSeconds * 1000)),
                           Platform::CurrentFrameLoop().MainThreadScheduler())
        .Select([](std::int64_t) { return Reactive::Unit{}; });
}

}  // namespace Norvale::Features::Gameplay::Hud

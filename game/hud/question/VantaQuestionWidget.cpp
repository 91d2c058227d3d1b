/*
 * Carries out the presenter's calls on the panel's texts, timer, sounds and animator. Awake
 * resolves the services and builds the presenter, and OnEnable and OnDisable then tell it when to
 * listen to the bus. Running banners and the delayed switching-off of the content share one
 * subscription group, which the next Show or a disabling clears. Template parts that are not set
 * are skipped.
 */
#include "game/hud/question/VantaQuestionWidget.h"

#include "app/di/DependencyManager.h"
#include "game/race/Widgets/HudText.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/TimeSources.h"
#include "platform_if/time/IFrameLoop.h"
#include "toolkit/audio/AudioClipRequest.h"

#include <chrono>

namespace Norvale::Features::Gameplay::Hud {

using Application::DependencyManager;
using Core::Domain::Category;

namespace {

// Being noreturn, it lets the two category functions end after their switches without a return
// value.
[[noreturn]] void ThrowUnknownCategory(Category category) {
    throw System::ArgumentOutOfRangeException(
        "category", "Specified argument was out of the range of valid values. Actual value was " +
                        std::to_string(static_cast<int>(category)) + ".");
}

}  // namespace

std::string VantaQuestionWidget::GetCategoryKey(Category category) {
    switch (category) {
        case Category::Art:
            return "trivia_cat_03";
        case Category::Science:
            return "trivia_cat_06";
        case Category::Geography:
            return "trivia_cat_02";
        case Category::Sport:
            return "trivia_cat_04";
        case Category::Entertainment:
            return "trivia_cat_05";
        case Category::History:
            return "trivia_cat_01";
    }
    ThrowUnknownCategory(category);
}

Scene::Color VantaQuestionWidget::GetCategoryColor(Category category) const {
    switch (category) {
        case Category::Art:
            return artColor;
        case Category::Science:
            return scienceColor;
        case Category::Geography:
            return geographyColor;
        case Category::Sport:
            return sportColor;
        case Category::Entertainment:
            return entertainmentColor;
        case Category::History:
            return historyColor;
    }
    ThrowUnknownCategory(category);
}

void VantaQuestionWidget::Awake() {
    translator_ = DependencyManager::Resolve<Translation::Translator>();
    soundFxController_ = DependencyManager::Resolve<Audio::SoundFxController>();
    // Built here so that its listeners are in place before OnEnable raises the first enabled
    // event; otherwise it would miss that event and not subscribe.
    presenter_ = std::make_unique<QuestionWidgetPresenter>(
        *this, DependencyManager::Resolve<Application::ApplicationEventBus>(),
        DependencyManager::Resolve<Application::DelayedExecutor>());
}

void VantaQuestionWidget::OnEnable() {
    RaiseEnabled();
}

void VantaQuestionWidget::OnDisable() {
    subscriptions_->Clear();
    RaiseDisabled();
}

void VantaQuestionWidget::Show() {
    // Stops the content timer of an earlier Hide, which would otherwise switch off the new
    // question's content.
    subscriptions_->Clear();
    // Switched off first so that the content is enabled afresh even when it was already showing.
    SetContentActive(false);
    SetContentActive(true);
    // The show sound is not one of the panel's steps: nothing cancels it.
    std::weak_ptr<Scene::Component> weak = weak_from_this();
    Reactive::Timer(std::chrono::milliseconds(500),
                    Platform::CurrentFrameLoop().MainThreadScheduler())
        .Subscribe([weak](std::int64_t) {
            // As nothing cancels this timer, the panel may be gone after the 500 ms, so it is held
            // weakly and checked before use.
            if (!Scene::IsAlive(weak)) return;
            auto self = std::static_pointer_cast<VantaQuestionWidget>(weak.lock());
            self->Play(self->showSound);
        });
}

void VantaQuestionWidget::Hide() {
    if (animator) animator->SetTrigger("out");
    // The content stays on for 2 s while the animation triggered above runs. Called 5.7 s after a
    // status, this switches it off at about 7.7 s.
    subscriptions_->Add(
        Reactive::Timer(std::chrono::seconds(2), Platform::CurrentFrameLoop().MainThreadScheduler())
            .Subscribe([this](std::int64_t) { SetContentActive(false); }));
}

void VantaQuestionWidget::SetText(const std::string& text, Category category) {
    if (questionText) questionText->SetText(text);
    // Looked up outside the null check, so an unknown category throws even without a category
    // label. By then the question text has already changed, but the category label has not.
    const auto key = GetCategoryKey(category);
    if (categoryText) {
        categoryText->SetText(translator_->Translate(key));
        categoryText->SetColor(GetCategoryColor(category));
    }
}

void VantaQuestionWidget::SetCurrentRound(int currentRound) {
    if (currentRoundText)
        currentRoundText->SetText(
            translator_->TranslateByPosition("round_number", {std::to_string(currentRound)}));
}

void VantaQuestionWidget::StartTimer(float seconds, std::function<void()> onFinish) {
    if (timer) timer->StartTimer(seconds, std::move(onFinish));
}

void VantaQuestionWidget::StopTimer() {
    if (timer) timer->StopTimer();
}

void VantaQuestionWidget::ShowCorrectFeedback() {
    // The sound does not depend on the banner: it is requested even when no feedback view is set.
    Play(correctSound);
    if (feedbackView) Hold(feedbackView->ShowCorrectFeedback());
}

void VantaQuestionWidget::ShowIncorrectFeedback() {
    Play(incorrectSound);
    if (feedbackView) Hold(feedbackView->ShowIncorrectFeedback());
}

void VantaQuestionWidget::ShowTimeUpFeedback() {
    // Running out of time shares the clip of a wrong answer; only the banner differs.
    Play(incorrectSound);
    if (feedbackView) Hold(feedbackView->ShowTimeUpFeedback());
}

void VantaQuestionWidget::Hold(Reactive::Observable<Reactive::Unit> banner) {
    // The yielded unit needs no action; the subscription is kept so that Show, OnDisable or
    // OnDestroy can end a banner early.
    subscriptions_->Add(banner.Subscribe([](const Reactive::Unit&) {}));
}

void VantaQuestionWidget::Play(const Sound::AudioClipPtr& clip) {
    PlayEffect(soundFxController_, clip);
}

void VantaQuestionWidget::SetContentActive(bool active) {
    if (content) content->SetActive(active);
}

}  // namespace Norvale::Features::Gameplay::Hud

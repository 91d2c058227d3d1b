/*
 * Connects the scene's buttons, animator and content object to the presenter that decides what
 * they do. Awake builds the presenter and routes every button's tap into onSelected_; enabling and
 * disabling are passed on as events, which start and stop the presenter's listening. Calls come
 * back through Show, Hide and the marks, which find their button by answer id.
 */
#include "game/hud/answers/VantaAnswersWidget.h"

#include "app/di/DependencyManager.h"
#include "game/hud/answers/AnswerButtonNotFoundException.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/rx/Scheduler.h"
#include "platform_if/rx/TimeSources.h"

#include <algorithm>
#include <string>

namespace Norvale::Features::Gameplay::Hud {

using Application::DependencyManager;
using Core::Domain::AnswerId;

void VantaAnswersWidget::Awake() {
    // The presenter listens to OnSelected before any button can raise it.
    presenter_ = std::make_unique<AnswersWidgetPresenter>(
        *this, DependencyManager::Resolve<Core::Actions::AnswerQuestion>(),
        DependencyManager::Resolve<Application::ApplicationEventBus>(),
        DependencyManager::Resolve<Application::DelayedExecutor>());
    for (const auto& answerButton : answerButtons) {
        answerButton->SetClick([this](const AnswerId& id) { onSelected_.Invoke(id); });
    }
    // The widget starts hidden, through the same delayed path as any later Hide.
    Hide();
}

void VantaAnswersWidget::OnEnable() {
    RaiseEnabled();
}

void VantaAnswersWidget::OnDisable() {
    // A switch-off still waiting is dropped, so it cannot fire after the widget is enabled again.
    subscriptions_->Clear();
    RaiseDisabled();
}

void VantaAnswersWidget::OnDestroy() {
    subscriptions_->Dispose();
    // Destroyed while the widget still exists, because the presenter's destructor detaches from
    // the widget's events.
    presenter_.reset();
}

void VantaAnswersWidget::Show() {
    // Cancels a pending switch-off that would hide the content just shown.
    subscriptions_->Clear();
    // Off then on, so that components under the content run their enabling again even if it was
    // already visible.
    content->SetActive(false);
    content->SetActive(true);
}

void VantaAnswersWidget::Hide() {
    animator->SetTrigger(OutTrigger);
    // The delay keeps the content on after the trigger. The callback holds the content itself, not
    // this widget.
    subscriptions_->Add(
        Reactive::Timer(HideDelay, Reactive::Schedulers::MainThread())
            .Subscribe([target = content](std::int64_t) { target->SetActive(false); }));
}

void VantaAnswersWidget::SetTexts(const std::vector<Core::Domain::Answer>& answers) {
    // With 3 answers and 4 buttons the last button keeps its old answer.
    const std::size_t shown = std::min(answers.size(), answerButtons.size());
    for (std::size_t i = 0; i < shown; ++i) answerButtons[i]->SetAnswer(answers[i]);
    if (answers.size() > answerButtons.size()) {
        Engine::ConsoleLog::Warning("Answers - " + std::to_string(answers.size()) +
                                    " answers for " + std::to_string(answerButtons.size()) +
                                    " buttons: the rest are not shown");
    }
}

void VantaAnswersWidget::MarkAsCorrect(const AnswerId& id) {
    ButtonOf(id).MarkAsCorrect();
}

void VantaAnswersWidget::MarkAsIncorrect(const AnswerId& id) {
    ButtonOf(id).MarkAsIncorrect();
}

void VantaAnswersWidget::SetAnswerCount(const AnswerId& id, std::int32_t count) {
    ButtonOf(id).SetCount(count);
}

void VantaAnswersWidget::EnableInteractions() {
    for (const auto& answerButton : answerButtons) answerButton->Enable();
}

void VantaAnswersWidget::DisableInteractions() {
    for (const auto& answerButton : answerButtons) answerButton->Disable();
}

AnswerButtonView& VantaAnswersWidget::ButtonOf(const AnswerId& id) const {
    // The first match wins when two buttons show the same id.
    const auto found = std::find_if(
        answerButtons.begin(), answerButtons.end(),
        [&id](const std::shared_ptr<AnswerButtonView>& b) { return b->GetAnswer().Id == id; });
    if (found == answerButtons.end()) throw AnswerButtonNotFoundException(id);
    return **found;
}

}  // namespace Norvale::Features::Gameplay::Hud

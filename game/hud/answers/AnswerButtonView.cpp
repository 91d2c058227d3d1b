/*
 * Drives one answer button: it keeps the shown answer, turns a tap into a callback carrying that
 * answer's id, and colours the background and text. A tap starts a fading flash held in
 * subscriptions_. The two result marks and OnDisable clear that container first, since a flash
 * still running would go on writing the same background colour over theirs.
 */
#include "game/hud/answers/AnswerButtonView.h"

#include "app/shared/easings/Easings.h"
#include "core/tween/RxTween.h"

#include <string>
#include <utility>

namespace Norvale::Features::Gameplay::Hud {

namespace {

constexpr Scene::Color GreyWithAlpha(float alpha) {
    return {AnswerButtonView::Grey, AnswerButtonView::Grey, AnswerButtonView::Grey, alpha};
}

}  // namespace

void AnswerButtonView::SetAnswer(const Core::Domain::Answer& answer) {
    answer_ = answer;
    answerText->SetText(answer_.Text);
    isSelected_ = false;
}

void AnswerButtonView::SetClick(std::function<void(const Core::Domain::AnswerId&)> answerSelected) {
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([this, answerSelected = std::move(answerSelected)] {
        // The id is read at tap time, so a later SetAnswer needs no new SetClick. The callback
        // runs while isSelected_ is still unset for this tap.
        answerSelected(answer_.Id);
        MarkAsSelected();
    });
}

void AnswerButtonView::Enable() {
    button->SetInteractable(true);
    background->SetColor(GreyWithAlpha(0));
    answerText->SetColor(Scene::Color(1, 1, 1, 1));
}

void AnswerButtonView::Disable() {
    button->SetInteractable(false);
    answerText->SetColor(Scene::Color(1, 1, 1, DisabledTextAlpha));
}

void AnswerButtonView::MarkAsSelected() {
    subscriptions_->Clear();
    subscriptions_->Add(Utilities::Rx::RxTween::Make(GreyWithAlpha(1), GreyWithAlpha(0),
                                                     FlashSeconds, Easings::QuintIn)
                            .Subscribe([image = background](const Scene::Color& color) {
                                image->SetColor(color);
                            }));
    isSelected_ = true;
}

void AnswerButtonView::MarkAsCorrect() {
    subscriptions_->Clear();
    background->SetColor(correctAnswerColor);
}

void AnswerButtonView::MarkAsIncorrect() {
    subscriptions_->Clear();
    // SetAnswer resets the flag, so a tap on the previous question cannot colour this one.
    if (isSelected_) background->SetColor(incorrectAnswerColor);
}

void AnswerButtonView::SetCount(std::int32_t count) {
    countText->SetText(std::to_string(count));
}

void AnswerButtonView::OnDisable() {
    subscriptions_->Clear();
    countText->SetText("");
}

}  // namespace Norvale::Features::Gameplay::Hud

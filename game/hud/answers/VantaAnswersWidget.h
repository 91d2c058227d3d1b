#pragma once
// The race screen's block of answer buttons, one per lane in list order. When it wakes it
// builds its presenter from the registry (AnswerQuestion, ApplicationEventBus, DelayedExecutor),
// gives every button its OnSelected as the tap callback and hides itself.
//
// Hide fires the animator's "out" and switches `content` off 1 s later; Show cancels a pending
// switch-off and switches `content` off and on, so that its appearance starts anew. Disabling
// the widget drops a pending switch-off. A mark or count for an answer no button shows throws
// AnswerButtonNotFoundException.
//
// - A template gives `VantaAnswersWidget` its `content` (switched off 1 s after `Hide`), its
//   `animator` (trigger "out") and `answerButtons` in lane order, each an `AnswerButtonView` with
//   `button`, `background`, `answerText`, `countText` and the two mark colours. Set them before the
//   object wakes: it then builds `AnswersWidgetPresenter` from the registry (`AnswerQuestion`,
//   `ApplicationEventBus`, `DelayedExecutor`), hands every button its tap callback and hides.
// - The presenter follows "NewQuestionEvent" (texts, +0.25 s shown and tappable), a tap (the answer
//   sent, every button disabled, then "UserSelectedAnswerInternalEvent"), the booster and time-up
//   events (disabled), and "GameStatusEvent" (+3.7 s marks and counts, +5.9 s hidden). Ids outside
//   the current question are logged and skipped; an id of the question that no button shows makes
//   the widget throw `AnswerButtonNotFoundException`, which reaches the host's unhandled errors.

#include "game/hud/answers/AnswerButtonView.h"
#include "game/hud/answers/AnswersWidget.h"
#include "game/hud/answers/AnswersWidgetPresenter.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"

#include <chrono>
#include <memory>
#include <vector>

namespace Norvale::Features::Gameplay::Hud {

class VantaAnswersWidget : public Scene::Component, public AnswersWidget {
  public:
    static constexpr const char* OutTrigger = "out";
    static constexpr Reactive::Duration HideDelay = std::chrono::seconds(1);

    // Set in the template.
    std::shared_ptr<Scene::GameObject> content;
    std::shared_ptr<Animation::Animator> animator;
    std::vector<std::shared_ptr<AnswerButtonView>> answerButtons;

    Scene::Event<Core::Domain::AnswerId>& OnSelected() override { return onSelected_; }
    void Show() override;
    void Hide() override;
    // Answer i to button i; answers beyond the last button are logged and left out.
    void SetTexts(const std::vector<Core::Domain::Answer>& answers) override;
    void MarkAsCorrect(const Core::Domain::AnswerId& id) override;
    void MarkAsIncorrect(const Core::Domain::AnswerId& id) override;
    void SetAnswerCount(const Core::Domain::AnswerId& id, std::int32_t count) override;
    void EnableInteractions() override;
    void DisableInteractions() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // The first button showing that answer.
    AnswerButtonView& ButtonOf(const Core::Domain::AnswerId& id) const;

    Scene::Event<Core::Domain::AnswerId> onSelected_;
    std::unique_ptr<AnswersWidgetPresenter> presenter_;
    // The pending switch-off.
    std::shared_ptr<Reactive::CompositeDisposable> subscriptions_ =
        std::make_shared<Reactive::CompositeDisposable>();
};

}  // namespace Norvale::Features::Gameplay::Hud

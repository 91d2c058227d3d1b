#pragma once
// One answer button of the race screen. A tap reports the shown answer's id to the callback of
// SetClick, then flashes the background from opaque light grey to transparent (0.6 s, quint-in).
// After the result the right answer takes correctAnswerColor and, only when the player tapped
// it, a wrong answer takes incorrectAnswerColor.

#include "game/race/Core/Domain/Identifiers.h"
#include "game/race/Core/Domain/Question.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Color.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Norvale::Features::Gameplay::Hud {

class AnswerButtonView : public Scene::Component {
  public:
    // Light grey, the tint of the background in every state but the marks.
    static constexpr float Grey = 0.788f;
    static constexpr float DisabledTextAlpha = 0.4f;
    static constexpr float FlashSeconds = 0.6f;

    // Set in the template.
    std::shared_ptr<UI::Button> button;
    std::shared_ptr<UI::Image> background;
    std::shared_ptr<UI::RichText> answerText;
    std::shared_ptr<UI::RichText> countText;
    Scene::Color correctAnswerColor;
    Scene::Color incorrectAnswerColor;

    // Shows the answer and forgets an earlier tap.
    void SetAnswer(const Core::Domain::Answer& answer);
    // Replaces every tap listener of the button by one that calls `answerSelected` with the
    // shown answer's id, then marks the button selected.
    void SetClick(std::function<void(const Core::Domain::AnswerId&)> answerSelected);
    const Core::Domain::Answer& GetAnswer() const { return answer_; }
    bool IsSelected() const { return isSelected_; }
    void Enable();
    void Disable();
    void MarkAsSelected();
    void MarkAsCorrect();
    void MarkAsIncorrect();
    void SetCount(std::int32_t count);

  protected:
    void OnDisable() override;
    void OnDestroy() override { subscriptions_->Dispose(); }

  private:
    Core::Domain::Answer answer_;
    bool isSelected_ = false;
    // The running selection flash.
    std::shared_ptr<Reactive::CompositeDisposable> subscriptions_ =
        std::make_shared<Reactive::CompositeDisposable>();
};

}  // namespace Norvale::Features::Gameplay::Hud

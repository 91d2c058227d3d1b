/*
 * Separates the decisions about a question from the scene objects that show it, so the presenter
 * can work through these calls alone.
 */
#pragma once
// The question panel as its presenter drives it.

#include "app/shared/ui/Presentable.h"
#include "game/race/Core/Domain/Question.h"

#include <functional>
#include <string>

namespace Norvale::Features::Gameplay::Hud {

class QuestionWidget : public virtual Application::SharedUI::Presentable {
  public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Throws on an unknown category in the scene's implementation, which keeps the presenter from
    // making the set-up calls that follow.
    virtual void SetText(const std::string& text, Core::Domain::Category category) = 0;
    virtual void SetCurrentRound(int currentRound) = 0;
    virtual void StartTimer(float seconds, std::function<void()> onFinish) = 0;
    virtual void StopTimer() = 0;
    virtual void ShowCorrectFeedback() = 0;
    virtual void ShowIncorrectFeedback() = 0;
    virtual void ShowTimeUpFeedback() = 0;
};

}  // namespace Norvale::Features::Gameplay::Hud

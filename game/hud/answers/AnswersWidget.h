#pragma once
// The race screen's answer buttons as their presenter drives them. Button i shows answer i of
// the question; the marks and the count act on the button showing the given answer.

#include "app/shared/ui/Presentable.h"
#include "game/race/Core/Domain/Identifiers.h"
#include "game/race/Core/Domain/Question.h"
#include "platform_if/scene/Event.h"

#include <cstdint>
#include <vector>

namespace Norvale::Features::Gameplay::Hud {

class AnswersWidget : public virtual Application::SharedUI::Presentable {
  public:
    // Raised with the answer the player tapped.
    virtual Scene::Event<Core::Domain::AnswerId>& OnSelected() = 0;
    // Makes the buttons visible, restarting their appearance.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetTexts(const std::vector<Core::Domain::Answer>& answers) = 0;
    virtual void MarkAsCorrect(const Core::Domain::AnswerId& id) = 0;
    // Shows the wrong-answer colour only on a button the player tapped.
    virtual void MarkAsIncorrect(const Core::Domain::AnswerId& id) = 0;
    virtual void SetAnswerCount(const Core::Domain::AnswerId& id, std::int32_t count) = 0;
    virtual void EnableInteractions() = 0;
    virtual void DisableInteractions() = 0;
};

}  // namespace Norvale::Features::Gameplay::Hud

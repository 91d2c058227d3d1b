/*
 * Binds the abstract result widgets to scene components, so the presenters can drive them without
 * knowing the animator or the text. Control runs both ways: enabling and disabling a component
 * raises the widget events, and the presenter calls back the show and hide methods. Each component
 * owns its presenter, which keeps only a reference to it.
 */
#pragma once
// The win/lose banner and the won/lost panel of the race screen.

#include "game/hud/result/ResultWidget.h"
#include "game/hud/result/ResultWidgetPresenters.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/scene/Color.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Text.h"

#include <memory>

namespace Norvale::Features::Gameplay::Hud {

class VantaResultWidget : public Scene::Component, public ResultWidget {
  public:
    // Set in the template.
    std::shared_ptr<Animation::Animator> animator;

    void ShowWin() override;
    void ShowLose() override;

  protected:
    void Awake() override;
    void OnEnable() override { RaiseEnabled(); }
    void OnDisable() override { RaiseDisabled(); }

  private:
    std::shared_ptr<ResultWidgetPresenter> presenter_;
};

class VantaGameFinishWidget : public Scene::Component, public GameFinishWidget {
  public:
    static constexpr Scene::Color WonColor{0.24f, 1.0f, 0.38f, 1.0f};
    static constexpr Scene::Color LostColor{1.0f, 0.31f, 0.27f, 1.0f};

    // Set in the template.
    std::shared_ptr<UI::RichText> feedbackText;

    void ShowWon() override;
    void ShowLost() override;
    void Hide() override;

  protected:
    void Awake() override;
    void OnEnable() override { RaiseEnabled(); }
    void OnDisable() override { RaiseDisabled(); }

  private:
    void ShowText(const char* text, Scene::Color color);

    // Single owner: unlike the banner's presenter, this one is not an enable_shared_from_this
    // type.
    std::unique_ptr<GameFinishWidgetPresenter> presenter_;
};

}  // namespace Norvale::Features::Gameplay::Hud

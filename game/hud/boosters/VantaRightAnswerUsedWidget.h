#pragma once
// The booster animation of the race screen: a preview of the player's car that plays its
// power-up when the booster is used and leaves with the animator's "exit" 2.5 s later. It builds
// its presenter from the registry when it wakes (the bus, UserProvider) and then hides the
// animation; set the template fields first.

#include "game/carrace/VantaUICarView.h"
#include "game/hud/boosters/RightAnswerUsedWidget.h"
#include "game/hud/boosters/RightAnswerUsedWidgetPresenter.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"

#include <memory>

namespace Norvale::Features::Gameplay::Hud {

class VantaRightAnswerUsedWidget : public Scene::Component, public RightAnswerUsedWidget {
  public:
    // How long the power-up shows before the animation leaves, in seconds.
    static constexpr float ExitDelay = 2.5f;

    // Set in the template.
    // Its object holds the whole animation.
    std::shared_ptr<Animation::Animator> animator;
    std::shared_ptr<CarRace::VantaUICarView> car;

    void SetPlayer(const Application::User& playerUser) override;
    // Shows the animation and the car's power-up at once; the exit follows, and the animation
    // hides once the exit state completes. Disabling the widget stops what is still to come.
    void TriggerAnimation() override;

  protected:
    void Awake() override;
    void OnEnable() override { RaiseEnabled(); }
    void OnDisable() override;

  private:
    void SetAnimationActive(bool active);

    // Computed once, from "exit".
    const int powerUp_ = Animation::Animator::StringToHash("exit");
    std::unique_ptr<RightAnswerUsedWidgetPresenter> presenter_;
    // The running animation.
    Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Norvale::Features::Gameplay::Hud

#pragma once
// An animated bubble that opens from a point of the screen in one of eight directions and closes
// when the player taps its background. Its template sets the animator (whose controller has the
// triggers "openUp" ... "openDownRight" and "close" and reports its state machine's exit), the
// full-area background button and the transform placed at the anchor. Every tooltip starts hidden.
//
//   tooltip->Show(anchor->Transform(), TooltipDirection::Down);
//   tooltip->Close();   // plays "close"; hidden once the animator leaves its state machine
//
// - Shared widgets (`app/shared/ui/tooltips/`, `app/shared/ui/avatar/`): a `TooltipWidget`'s
//   template sets its animator (open triggers "openUp" ... "openDownRight", "close", and a
//   state-machine exit after closing), background button and bubble transform; `Show(anchor,
//   direction)`, `Close()`. `TooltipWidgetProvider::Init(textTooltip, translator)` must run before
//   a `TextTooltipWidgetController` is clicked (before, the click logs an error). An avatar is a
//   `VantaUserAvatarWidget` with a raw image and `DefaultAvatars`: `Populate(user)`,
//   `PopulateWithFakeAvatar(user)`.

#include "app/shared/ui/tooltips/TooltipDirection.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/Event.h"
#include "platform_if/ui/Button.h"

#include <memory>
#include <string>

namespace Norvale::Application::SharedUI {

class TooltipWidget : public Scene::Component {
  public:
    // The animator's hash of the trigger "close".
    static int CloseHash();
    // The open trigger of `direction`; System::ArgumentOutOfRangeException naming the value for
    // one that is no direction.
    static const std::string& OpenTrigger(TooltipDirection direction);

    // Places the bubble at the world position of `parent`, activates the tooltip and plays the
    // open trigger of `direction`. A close still waiting for its animation is dropped.
    void Show(Scene::Transform& parent, TooltipDirection direction);
    // Deactivates the tooltip at once.
    void Hide();
    // Plays "close", then hides the tooltip at the animator's next state-machine exit.
    void Close();

    Scene::Transform* TooltipTransform() const { return tooltipTransform_; }
    void SetTooltipTransform(Scene::Transform* transform) { tooltipTransform_ = transform; }
    const std::shared_ptr<Animation::Animator>& Animator() const { return animator_; }
    void SetAnimator(std::shared_ptr<Animation::Animator> animator) {
        animator_ = std::move(animator);
    }
    const std::shared_ptr<UI::Button>& Background() const { return background_; }
    void SetBackground(std::shared_ptr<UI::Button> background) {
        background_ = std::move(background);
    }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void StopWaitingForExit();

    std::shared_ptr<Animation::Animator> animator_;
    std::shared_ptr<UI::Button> background_;
    Scene::Transform* tooltipTransform_ = nullptr;
    Reactive::DisposablePtr exitListener_;
};

}  // namespace Norvale::Application::SharedUI

#pragma once
// A tooltip that opens at a target: it moves to the target's position, shows itself and fires
// its animator's opening trigger for the direction ("openDown" for Down). A click on its
// background closes it.
//
//   world.Instantiate<TooltipWidget>("NoVideoTooltip", &popup)->Show(button,
//   TooltipDirection::Down);

#include "platform_if/animation/Animator.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/ui/Button.h"

#include <memory>
#include <string>

namespace Norvale::Application::SharedUI {

enum class TooltipDirection {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    UpLeft = 4,
    UpRight = 5,
    DownLeft = 6,
    DownRight = 7
};

class TooltipWidget final : public Scene::Component {
  public:
    // Either may be null: no animation, or no closing by a click.
    TooltipWidget(std::shared_ptr<Animation::Animator> animator,
                  std::shared_ptr<UI::Button> background);

    void Show(const Scene::Transform& target, TooltipDirection direction);
    void Close();

    // "openUp", "openDown", ..., "openDownRight".
    static std::string OpeningTrigger(TooltipDirection direction);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<Animation::Animator> animator_;
    std::shared_ptr<UI::Button> background_;
    Reactive::CompositeDisposable subscriptions_;
};

}  // namespace Norvale::Application::SharedUI

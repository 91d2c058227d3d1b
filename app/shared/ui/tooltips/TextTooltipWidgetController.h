#pragma once
// A button that shows the shared text tooltip (TooltipWidgetProvider) at its own place with a
// translated message.

#include "app/shared/ui/tooltips/TooltipDirection.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"

#include <memory>
#include <string>

namespace Norvale::Application::SharedUI {

class TextTooltipWidgetController : public Scene::Component {
  public:
    // Shows the shared tooltip in `direction` with the translated `messageKey`; before
    // TooltipWidgetProvider::Init it logs an error and shows nothing.
    void ShowTooltip();

    void SetTriggerButton(std::shared_ptr<UI::Button> button) {
        triggerButton_ = std::move(button);
    }
    void SetMessageKey(std::string key) { messageKey_ = std::move(key); }
    void SetDirection(TooltipDirection direction) { direction_ = direction; }

  protected:
    void Awake() override;

  private:
    std::shared_ptr<UI::Button> triggerButton_;
    std::string messageKey_;
    TooltipDirection direction_ = TooltipDirection::Up;
};

}  // namespace Norvale::Application::SharedUI

/*
 * Turns a click on the trigger button into a showing of the text tooltip held by
 * TooltipWidgetProvider. Widget and translator are fetched at each showing, so Init may run after
 * this component wakes.
 */
#include "app/shared/ui/tooltips/TextTooltipWidgetController.h"

#include "app/shared/ui/tooltips/TooltipWidgetProvider.h"
#include "platform_if/log/ConsoleLog.h"

namespace Norvale::Application::SharedUI {

void TextTooltipWidgetController::Awake() {
    // The button must be set before Awake: one set later gets no listener.
    if (triggerButton_) triggerButton_->OnClick().AddListener([this] { ShowTooltip(); });
}

void TextTooltipWidgetController::ShowTooltip() {
    const auto widget = TooltipWidgetProvider::GetTextTooltipWidget();
    const auto translator = TooltipWidgetProvider::GetTranslator();
    if (!widget || !translator) {
        Engine::ConsoleLog::Error("The tooltip \"" + messageKey_ +
                                  "\" cannot be shown: no shared text tooltip was set up.");
        return;
    }
    widget->Show(Transform(), direction_, translator->Translate(messageKey_));
}

}  // namespace Norvale::Application::SharedUI

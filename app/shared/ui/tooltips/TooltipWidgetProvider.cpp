/*
 * Keeps the shared tooltip and its translator together as one State in a process-wide slot. Init
 * replaces both at once, and the getters return null while the slot is empty.
 */
#include "app/shared/ui/tooltips/TooltipWidgetProvider.h"

namespace Norvale::Application::SharedUI {

void TooltipWidgetProvider::Init(std::shared_ptr<TextTooltipWidget> textWidget,
                                 std::shared_ptr<Translation::Translator> translator) {
    Slot().Install(
        std::make_shared<const State>(State{std::move(textWidget), std::move(translator)}));
}

std::shared_ptr<TextTooltipWidget> TooltipWidgetProvider::GetTextTooltipWidget() {
    const auto state = Slot().Current();
    return state ? state->TextWidget : nullptr;
}

std::shared_ptr<Translation::Translator> TooltipWidgetProvider::GetTranslator() {
    const auto state = Slot().Current();
    return state ? state->Translator : nullptr;
}

System::ProcessSlot<const TooltipWidgetProvider::State>& TooltipWidgetProvider::Slot() {
    // A function-local static is built at first use, so the slot is ready whatever the order in
    // which other files' statics are initialised.
    static System::ProcessSlot<const State> slot("SharedUI::TooltipWidgetProvider");
    return slot;
}

}  // namespace Norvale::Application::SharedUI

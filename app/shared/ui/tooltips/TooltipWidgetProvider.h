#pragma once
// The shared text tooltip and the translator that tooltip buttons use. Whoever owns the shared
// tooltip sets both with Init; until then a tooltip button logs an error and shows nothing.

#include "app/shared/ui/tooltips/TextTooltipWidget.h"
#include "platform_if/runtime/ProcessSlot.h"
#include "toolkit/translation/Translator.h"

#include <memory>

namespace Norvale::Application::SharedUI {

class TooltipWidgetProvider {
  public:
    struct State {
        std::shared_ptr<TextTooltipWidget> TextWidget;
        std::shared_ptr<Translation::Translator> Translator;
    };

    TooltipWidgetProvider() = delete;

    static void Init(std::shared_ptr<TextTooltipWidget> textWidget,
                     std::shared_ptr<Translation::Translator> translator);
    // Null before Init.
    static std::shared_ptr<TextTooltipWidget> GetTextTooltipWidget();
    static std::shared_ptr<Translation::Translator> GetTranslator();

    static System::ProcessSlot<const State>& Slot();
};

}  // namespace Norvale::Application::SharedUI

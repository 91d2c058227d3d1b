/*
 * Writes the text into the label, when there is one, before the base class places and opens the
 * tooltip.
 */
#include "app/shared/ui/tooltips/TextTooltipWidget.h"

namespace Norvale::Application::SharedUI {

void TextTooltipWidget::Show(Scene::Transform& parent, TooltipDirection direction,
                             const std::string& text) {
    if (label_) label_->SetText(text);
    TooltipWidget::Show(parent, direction);
}

}  // namespace Norvale::Application::SharedUI

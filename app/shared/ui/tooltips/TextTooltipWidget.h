#pragma once
// A tooltip with a text label.
//
//   tooltip->Show(anchor->Transform(), TooltipDirection::Down, translator->Translate("key"));

#include "app/shared/ui/tooltips/TooltipWidget.h"
#include "platform_if/ui/Text.h"

namespace Norvale::Application::SharedUI {

class TextTooltipWidget : public TooltipWidget {
  public:
    using TooltipWidget::Show;
    // Sets the label's text, then shows the tooltip.
    void Show(Scene::Transform& parent, TooltipDirection direction, const std::string& text);

    const std::shared_ptr<UI::RichText>& Label() const { return label_; }
    void SetLabel(std::shared_ptr<UI::RichText> label) { label_ = std::move(label); }

  private:
    std::shared_ptr<UI::RichText> label_;
};

}  // namespace Norvale::Application::SharedUI

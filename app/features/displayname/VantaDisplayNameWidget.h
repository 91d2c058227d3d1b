#pragma once
// The display-name editor on the settings popup: a one-line text field, a change button and an
// error tooltip made from its template on first use, under the widget's parent. It builds its
// presenter when it wakes, from the registry, with the limits 3 and 40.

#include "app/features/displayname/DisplayNameWidget.h"
#include "app/features/displayname/DisplayNameWidgetPresenter.h"
#include "app/shared/ui/tooltips/TextTooltipWidget.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/InputField.h"

#include <memory>
#include <string>

namespace Norvale::Features::DisplayName {

class VantaDisplayNameWidget final : public Scene::Component, public DisplayNameWidget {
  public:
    static constexpr std::size_t MinimumNameLength = 3;
    static constexpr std::size_t MaximumNameLength = 40;

    void SetDisplayName(const std::string& text) override;
    void ShowErrorMessage(const std::string& text) override;
    // Bound to the end of editing: asks to save the field's text.
    void OnEditEnded();

    void SetDisplayNameField(std::shared_ptr<UI::InputField> field) {
        displayName_ = std::move(field);
    }
    void SetChangeButton(std::shared_ptr<UI::Button> button) { changeButton_ = std::move(button); }
    // The template name of the error tooltip (a TextTooltipWidget on its root).
    void SetErrorTooltip(std::string templateName) { errorTooltip_ = std::move(templateName); }
    const std::shared_ptr<Application::SharedUI::TextTooltipWidget>& ErrorTooltip() const {
        return tooltip_;
    }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<UI::InputField> displayName_;
    std::shared_ptr<UI::Button> changeButton_;
    std::string errorTooltip_;
    std::shared_ptr<Application::SharedUI::TextTooltipWidget> tooltip_;
    std::shared_ptr<DisplayNameWidgetPresenter> presenter_;
};

}  // namespace Norvale::Features::DisplayName

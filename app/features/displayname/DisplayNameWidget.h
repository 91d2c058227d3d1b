#pragma once
// The display-name editor as its presenter sees it: a text field with a save button.

#include "app/shared/ui/Presentable.h"
#include "platform_if/scene/Event.h"

#include <string>

namespace Norvale::Features::DisplayName {

class DisplayNameWidget : public Application::SharedUI::Presentable {
  public:
    // Save asked, with the field's text.
    Scene::Event<const std::string&>& OnClick() { return onClick_; }
    // The field's text changed to the given text.
    Scene::Event<const std::string&>& OnTextChanged() { return onTextChanged_; }

    virtual void SetDisplayName(const std::string& text) = 0;
    virtual void ShowErrorMessage(const std::string& text) = 0;

  protected:
    void RaiseClick(const std::string& text) { onClick_.Invoke(text); }
    void RaiseTextChanged(const std::string& text) { onTextChanged_.Invoke(text); }

  private:
    Scene::Event<const std::string&> onClick_;
    Scene::Event<const std::string&> onTextChanged_;
};

}  // namespace Norvale::Features::DisplayName

#pragma once
// The generic popup: a title, a text and one accept button. Accepting dismisses the popup from
// its navigator first, then runs the accept action. Made anew for every use, it destroys its own
// object 1 s after it begins to disappear.
//
//   auto popup = GenericPopupProvider::View(title, text, [] { Restart(); });
//   navigator->PushOverlayView(popup, std::make_shared<PopUpsTransition>(0.3f));
//
// Its template sets the two labels and the button before the popup wakes.

#include "app/shared/ui/popups/GenericPopup.h"
#include "platform_if/rx/Disposable.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Text.h"
#include "toolkit/navigator/VantaView.h"

#include <functional>
#include <memory>
#include <string>

namespace Norvale::Application::SharedUI {

class VantaGenericPopup final : public ::ViewNavigator::Infrastructure::Behaviours::VantaView,
                                public GenericPopup {
  public:
    // How long after it begins to disappear the popup's object is destroyed.
    static constexpr float DestroyDelay = 1.0f;

    void Setup(const std::string& title, const std::string& description,
               std::function<void()> onAccept) override;
    // Dismisses the top overlay of the navigator that holds this popup; nothing without one.
    void Close();

    void SetTitleText(std::shared_ptr<UI::RichText> label) { titleText_ = std::move(label); }
    void SetDescriptionText(std::shared_ptr<UI::RichText> label) {
        descriptionText_ = std::move(label);
    }
    void SetAcceptButton(std::shared_ptr<UI::Button> button) { acceptButton_ = std::move(button); }
    const std::shared_ptr<UI::RichText>& TitleText() const { return titleText_; }
    const std::shared_ptr<UI::RichText>& DescriptionText() const { return descriptionText_; }
    const std::shared_ptr<UI::Button>& AcceptButton() const { return acceptButton_; }

  protected:
    void Awake() override;
    void WillDisappear() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<UI::RichText> titleText_;
    std::shared_ptr<UI::RichText> descriptionText_;
    std::shared_ptr<UI::Button> acceptButton_;
    std::function<void()> onAccept_ = [] {};
    Reactive::DisposablePtr destroyTimer_;
};

}  // namespace Norvale::Application::SharedUI

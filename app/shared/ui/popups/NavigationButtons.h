#pragma once
// Buttons that let a screen template open a popup, open a screen or close the top popup without
// code of its own. Each listens to the button on its own object from when it wakes until it is
// destroyed, and acts on the application navigator of the dependency registry.

#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"

#include <memory>
#include <string>

namespace Norvale::Application::SharedUI {

// Calls DoAction on every click of the button on its object.
class SimpleButton : public Scene::Component {
  protected:
    virtual void DoAction() = 0;

    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<Reactive::CompositeDisposable> subscriptions_ =
        std::make_shared<Reactive::CompositeDisposable>();
};

// Pushes the view `popupName` (by the view provider) as an overlay with the popup transition.
class OpenPopup final : public SimpleButton {
  public:
    const std::string& PopupName() const { return popupName_; }
    void SetPopupName(std::string name) { popupName_ = std::move(name); }

  protected:
    void DoAction() override;

  private:
    std::string popupName_;
};

// Pushes the view `screenName` (by the view provider) as a screen with the navigator's choice of
// transition.
class OpenScreen final : public SimpleButton {
  public:
    const std::string& ScreenName() const { return screenName_; }
    void SetScreenName(std::string name) { screenName_ = std::move(name); }

  protected:
    void DoAction() override;

  private:
    std::string screenName_;
};

// Dismisses the top overlay on every click of the button on its object.
class ClosePopup final : public Scene::Component {
  public:
    // Dismisses the top overlay of the application navigator with its choice of transition.
    static void DoClose();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<Reactive::CompositeDisposable> subscriptions_ =
        std::make_shared<Reactive::CompositeDisposable>();
};

}  // namespace Norvale::Application::SharedUI

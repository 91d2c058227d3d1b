#pragma once
// The welcome pack widget in the scene: its button opens the offer; its content (with the time
// left of the offer window) is switched off each time the widget is enabled and shown only while
// the offer stands. It counts as enabled while its object is.

#include "economy/shop/WelcomePack/WelcomePackWidget.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Text.h"

#include <memory>

namespace Norvale::Features::Shop::WelcomePack {

class WelcomePackWidgetPresenter;

class VantaWelcomePackWidget final : public Scene::Component, public WelcomePackWidget {
  public:
    struct Parts {
        std::shared_ptr<UI::RichText> TimeLeftText;
        std::shared_ptr<Scene::GameObject> Content;
        std::shared_ptr<UI::Button> Button;
    };

    VantaWelcomePackWidget();
    ~VantaWelcomePackWidget() override;

    // Before the widget wakes.
    void SetParts(Parts parts) { parts_ = std::move(parts); }
    const Parts& GetParts() const { return parts_; }

    Scene::Event<>& OnClick() override { return onClick_; }
    void SetTimeLeft(System::TimeSpan timeLeft) override;
    void ShowContent() override;
    void HideContent() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Parts parts_;
    Scene::Event<> onClick_;
    Reactive::CompositeDisposable clicks_;
    std::shared_ptr<WelcomePackWidgetPresenter> presenter_;
};

}  // namespace Norvale::Features::Shop::WelcomePack

#pragma once
// The daily bonus widget on the dashboard: its button opens the daily bonus popup
// ("DailyBonusPopup", with the 0.3 s popup transition); its content is shown only while it can be
// used; its animator takes "ready" and "countdown". It counts as enabled while its object is.

#include "economy/dailybonus/Presentation/DailyBonusWidget.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Text.h"

#include <memory>
#include <string>

namespace Norvale::Features::DailyBonus::Presentation {
class DailyBonusWidgetPresenter;
}

namespace Norvale::Features::DailyBonus::VantaDelivery {

class VantaDailyBonusWidget final : public Scene::Component, public Presentation::DailyBonusWidget {
  public:
    static constexpr const char* ReadyTrigger = "ready";
    static constexpr const char* CountdownTrigger = "countdown";
    static constexpr const char* PopupViewId = "DailyBonusPopup";

    struct Parts {
        std::shared_ptr<UI::Button> MainButton;
        std::shared_ptr<Scene::GameObject> Content;
        std::shared_ptr<Animation::Animator> Animator;
        std::shared_ptr<UI::RichText> CountdownText;
    };

    VantaDailyBonusWidget();
    ~VantaDailyBonusWidget() override;

    // Before the widget wakes.
    void SetParts(Parts parts) { parts_ = std::move(parts); }

    void EnableInteraction(bool enable) override;
    void ShowReadyToCollect() override;
    void ShowCountdownMode() override;
    void UpdateCountdown(const std::string& text) override;
    void OpenDailyBonusPopup() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Parts parts_;
    Reactive::CompositeDisposable clicks_;
    std::unique_ptr<Presentation::DailyBonusWidgetPresenter> presenter_;
};

}  // namespace Norvale::Features::DailyBonus::VantaDelivery

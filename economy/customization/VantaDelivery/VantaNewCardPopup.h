#pragma once
// The popup of a whole car won by a draw: the car's picture and name, an equip button and a close
// button. Either button runs its handler, then closes: the animator's "close" trigger plays the
// state "NewCard_Close" to its end before the popup is dismissed without a transition. The popup
// stays cached for the next draw; presses while it closes are ignored.

#include "economy/customization/Presentation/CustomizationScreen.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/rx/SerialDisposable.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"
#include "toolkit/navigator/VantaView.h"

#include <functional>
#include <memory>

namespace Norvale::Features::Customization::VantaDelivery {

class VantaNewCardPopup final : public ::ViewNavigator::Infrastructure::Behaviours::VantaView,
                                public Presentation::NewCardPopup {
  public:
    static constexpr const char* CloseTrigger = "close";
    static constexpr const char* CloseState = "NewCard_Close";
    static int CloseKey();

    // Set by the template.
    std::shared_ptr<Animation::Animator> animator;
    std::shared_ptr<UI::Image> carPreview;
    std::shared_ptr<UI::RichText> carName;
    std::shared_ptr<UI::Button> equipButton;
    std::shared_ptr<UI::Button> closeButton;

    void Setup(const Presentation::CarConfigPtr& carConfig, std::function<void()> onEquip,
               std::function<void()> onClose) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Close();

    std::function<void()> onEquip_;
    std::function<void()> onClose_;
    bool closing_ = false;
    Reactive::CompositeDisposable clicks_;
    Reactive::SerialDisposable closeWait_;
};

}  // namespace Norvale::Features::Customization::VantaDelivery

#pragma once
// The popup of one car part won by a draw: the car's picture and name and its parts bar. Its
// opening animation calls AnimateProgressBar (an animation event), which fills the bar with this
// draw's parts and, when the car is then complete, fires "unlockEquip"; the skip button jumps to
// the end ("finish"). Equip and close make every button unpressable, run their handler and close:
// the popup is dismissed and destroyed, and the next draw makes a new one.

#include "economy/customization/Core/Domain/Purchase.h"
#include "economy/customization/Presentation/CustomizationScreen.h"
#include "economy/customization/VantaDelivery/ProgressBar.h"
#include "platform_if/animation/AnimationClip.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/Text.h"
#include "toolkit/navigator/VantaView.h"

#include <functional>
#include <memory>
#include <optional>

namespace Norvale::Features::Customization::VantaDelivery {

class VantaNewCarPartPopup final : public ::ViewNavigator::Infrastructure::Behaviours::VantaView,
                                   public Presentation::NewCarPartPopup,
                                   public Animation::IAnimationEventReceiver {
  public:
    static constexpr const char* UnlockEquipTrigger = "unlockEquip";
    static constexpr const char* FinishTrigger = "finish";
    // The animation event of the opening animation.
    static constexpr const char* AnimateProgressBarEvent = "AnimateProgressBar";
    static int UnlockEquipKey();
    static int Finish();

    // Set by the template.
    std::shared_ptr<Animation::Animator> animator;
    std::shared_ptr<UI::Image> carPreview;
    std::shared_ptr<UI::RichText> carName;
    std::shared_ptr<UI::Button> equipButton;
    std::shared_ptr<UI::Button> closeButton;
    std::shared_ptr<UI::Button> skipAnimationButton;
    std::shared_ptr<ProgressBar> progressBar;
    float progressBarAnimationSeconds = 2;

    void Setup(const Core::Domain::Purchase& purchase, const Presentation::CarConfigPtr& carConfig,
               std::function<void()> onEquip, std::function<void()> onClose) override;
    void AnimateProgressBar();
    void SkipAnimation();

    void OnAnimationEvent(const Animation::AnimationEvent& event) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Press(const std::function<void()>& handler);
    void Close();
    void UnlockEquipWhenCompleted();

    std::function<void()> onEquip_;
    std::function<void()> onClose_;
    std::optional<Core::Domain::Purchase> purchase_;
    Reactive::CompositeDisposable disposables_;
};

}  // namespace Norvale::Features::Customization::VantaDelivery

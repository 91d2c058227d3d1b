/*
 * Moves a parts bar from the count owned before a purchase to the count after it, then lets the
 * player equip or leave. Setup has to come first, because it stores the purchase that the later
 * steps read. The bar reaches its end through AnimateProgressBar or SkipAnimation, and both lead
 * to UnlockEquipWhenCompleted. Equip and close share Press, which runs the stored handler and ends
 * in Close.
 */
#include "economy/customization/VantaDelivery/VantaNewCarPartPopup.h"

#include "app/di/DependencyManager.h"
#include "core/rx/ButtonExtensions.h"
#include "platform_if/scene/World.h"
#include "toolkit/navigator/Navigator.h"
#include "toolkit/translation/Translator.h"

#include <utility>

namespace Norvale::Features::Customization::VantaDelivery {

using Application::DependencyManager;

// The trigger name is hashed on the first call and kept in a function static, so later calls reuse
// the number.
int VantaNewCarPartPopup::UnlockEquipKey() {
    static const int key = Animation::Animator::StringToHash(UnlockEquipTrigger);
    return key;
}

int VantaNewCarPartPopup::Finish() {
    static const int key = Animation::Animator::StringToHash(FinishTrigger);
    return key;
}

void VantaNewCarPartPopup::Awake() {
    // The popup owns these subscriptions, so a strong pointer in a handler could keep it alive
    // through its own member. The pointer from lock() holds it for the length of one press, even
    // while Close destroys its game object.
    const std::weak_ptr<VantaNewCarPartPopup> weak =
        std::static_pointer_cast<VantaNewCarPartPopup>(shared_from_this());
    const auto clicks = [](const std::shared_ptr<UI::Button>& button) {
        return VantaReactiveX::ButtonExtensions::OnClickAsObservable(button);
    };
    disposables_.Add(clicks(equipButton).Subscribe([weak](const Reactive::Unit&) {
        if (const auto popup = weak.lock()) popup->Press(popup->onEquip_);
    }));
    disposables_.Add(clicks(closeButton).Subscribe([weak](const Reactive::Unit&) {
        if (const auto popup = weak.lock()) popup->Press(popup->onClose_);
    }));
    disposables_.Add(clicks(skipAnimationButton).Subscribe([weak](const Reactive::Unit&) {
        if (const auto popup = weak.lock()) popup->SkipAnimation();
    }));
}

void VantaNewCarPartPopup::OnDestroy() {
    disposables_.Clear();
    VantaView::OnDestroy();
}

void VantaNewCarPartPopup::Setup(const Core::Domain::Purchase& purchase,
                                 const Presentation::CarConfigPtr& carConfig,
                                 std::function<void()> onEquip, std::function<void()> onClose) {
    // Kept as a copy, because the bar is animated later, when the caller's purchase may be gone.
    purchase_ = purchase;
    onEquip_ = std::move(onEquip);
    onClose_ = std::move(onClose);
    carPreview->SetSprite(carConfig->Preview());
    carName->SetText(Application::DependencyManager::Resolve<Translation::Translator>()->Translate(
        carConfig->LocalizationKey()));
    // Starts at the old count, so that the parts of this purchase are left for the animation to
    // fill.
    progressBar->SetProgress(purchase.PartsPreviouslyOwned(), purchase.TotalPartsNeeded());
}

void VantaNewCarPartPopup::OnAnimationEvent(const Animation::AnimationEvent& event) {
    if (event.functionName == AnimateProgressBarEvent) AnimateProgressBar();
}

void VantaNewCarPartPopup::AnimateProgressBar() {
    // Without a purchase from Setup there is nothing to animate, and the event is ignored.
    if (!purchase_) return;
    const Core::Domain::Purchase& purchase = *purchase_;
    // Hidden before the fill starts, so that a skip cannot cut in and run the completion step a
    // second time.
    skipAnimationButton->GameObject()->SetActive(false);
    closeButton->SetInteractable(true);
    equipButton->SetInteractable(true);
    const std::weak_ptr<VantaNewCarPartPopup> weak =
        std::static_pointer_cast<VantaNewCarPartPopup>(shared_from_this());
    // With 3 parts owned before, 2 in this purchase and 10 needed, the bar runs from 3 to 5 of 10.
    // Completion is checked when the fill ends, not when it starts.
    progressBar->AnimateProgress(
        static_cast<float>(purchase.PartsPreviouslyOwned()),
        static_cast<float>(purchase.PartsPreviouslyOwned() + purchase.PartsInThisPurchase()),
        purchase.TotalPartsNeeded(), progressBarAnimationSeconds, [weak] {
            if (const auto popup = weak.lock()) popup->UnlockEquipWhenCompleted();
        });
}

void VantaNewCarPartPopup::SkipAnimation() {
    if (!purchase_) return;
    const Core::Domain::Purchase& purchase = *purchase_;
    skipAnimationButton->GameObject()->SetActive(false);
    animator->SetTrigger(Finish());
    // Sets the final count at once. No fill callback follows, so the completion check has to be
    // called directly.
    progressBar->SetProgress(purchase.TotalPartsOwned(), purchase.TotalPartsNeeded());
    UnlockEquipWhenCompleted();
}

void VantaNewCarPartPopup::UnlockEquipWhenCompleted() {
    if (purchase_ && purchase_->PartsCompleted()) {
        animator->SetTrigger(UnlockEquipKey());
    }
}

void VantaNewCarPartPopup::Press(const std::function<void()>& handler) {
    // The buttons are disabled before the handler runs, so that a second press cannot run a
    // handler again while the popup closes.
    closeButton->SetInteractable(false);
    skipAnimationButton->SetInteractable(false);
    equipButton->SetInteractable(false);
    // A copy: the handler may set this popup up again.
    if (const auto run = handler) run();
    Close();
}

void VantaNewCarPartPopup::Close() {
    auto navigator = Navigator();
    // A view without a navigator of its own is dismissed through the application's navigator.
    if (navigator == nullptr) {
        navigator = DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>();
    }
    // The view is dismissed while its game object still exists, and destroyed after that.
    navigator->DismissView();
    Scene::Destroy(*GameObject());
}

}  // namespace Norvale::Features::Customization::VantaDelivery

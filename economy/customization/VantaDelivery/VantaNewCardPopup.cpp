/*
 * Runs the handler of the pressed button, then dismisses the popup once its closing animation has
 * ended. Awake subscribes to the buttons once, while Setup may be called for each new car: it
 * swaps the handlers and cancels a close still under way. closing_ is true from Close to the end
 * of the animation. The dismissal sits in the animation's completion callback, so it does not
 * happen if closeWait_ is replaced or disposed first.
 */
#include "economy/customization/VantaDelivery/VantaNewCardPopup.h"

#include "app/di/DependencyManager.h"
#include "app/shared/ui/visuals/AnimatorExtensions.h"
#include "core/rx/ButtonExtensions.h"
#include "toolkit/navigator/EmptyOverlayTransition.h"
#include "toolkit/navigator/Navigator.h"
#include "toolkit/translation/Translator.h"

#include <utility>

namespace Norvale::Features::Customization::VantaDelivery {

using Application::DependencyManager;

int VantaNewCardPopup::CloseKey() {
    static const int key = Animation::Animator::StringToHash(CloseTrigger);
    return key;
}

void VantaNewCardPopup::Awake() {
    const std::weak_ptr<VantaNewCardPopup> weak =
        std::static_pointer_cast<VantaNewCardPopup>(shared_from_this());
    // Takes a pointer to the member, not the function stored in it, so that each press reads the
    // handler given by the latest Setup.
    const auto pressed = [weak](std::function<void()> VantaNewCardPopup::*handler) {
        return [weak, handler](const Reactive::Unit&) {
            const auto popup = weak.lock();
            if (popup == nullptr || popup->closing_) return;
            // Runs a copy, so that the function stays alive even if it calls Setup and replaces
            // the member. An empty handler is skipped and the popup still closes.
            if (const auto run = popup.get()->*handler) run();
            popup->Close();
        };
    };
    clicks_.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(equipButton)
                    .Subscribe(pressed(&VantaNewCardPopup::onEquip_)));
    clicks_.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(closeButton)
                    .Subscribe(pressed(&VantaNewCardPopup::onClose_)));
}

void VantaNewCardPopup::OnDestroy() {
    clicks_.Dispose();
    // Ends a pending close as well, so that its callback does not go on to dismiss a destroyed
    // view.
    closeWait_.Dispose();
    VantaView::OnDestroy();
}

void VantaNewCardPopup::Setup(const Presentation::CarConfigPtr& carConfig,
                              std::function<void()> onEquip, std::function<void()> onClose) {
    onEquip_ = std::move(onEquip);
    onClose_ = std::move(onClose);
    closing_ = false;
    // Setting null disposes the earlier wait. Otherwise an old close could end later and dismiss
    // the popup while it shows the new car.
    closeWait_.SetDisposable(nullptr);
    carPreview->SetSprite(carConfig->Preview());
    carName->SetText(Application::DependencyManager::Resolve<Translation::Translator>()->Translate(
        carConfig->LocalizationKey()));
}

void VantaNewCardPopup::Close() {
    // Set before the subscription, so that a completion that arrives at once can still reset it.
    closing_ = true;
    const std::weak_ptr<VantaNewCardPopup> weak =
        std::static_pointer_cast<VantaNewCardPopup>(shared_from_this());
    closeWait_.SetDisposable(
        Application::SharedUI::AnimatorExtensions::SetTriggerAndWaitCompletion(
            animator, CloseKey(), 1.0f, Functional::Maybe::ToMaybe(std::string(CloseState)))
            .Subscribe([weak](const Reactive::Unit&) {
                const auto popup = weak.lock();
                if (popup == nullptr) return;
                // Without this reset a popup shown again would ignore presses until the next
                // Setup.
                popup->closing_ = false;
                auto navigator = popup->Navigator();
                if (navigator == nullptr) {
                    navigator =
                        DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>();
                }
                navigator->DismissView(
                    std::static_pointer_cast<::ViewNavigator::Domain::IOverlayTransition>(
                        std::make_shared<::ViewNavigator::Domain::EmptyOverlayTransition>()));
            }));
}

}  // namespace Norvale::Features::Customization::VantaDelivery

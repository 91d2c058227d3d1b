/*
 * Connects the offer's labels and buttons in the scene to a presenter built in Awake. Buy clicks
 * go out as the purchase event, while texts and purchase results come in through the view's
 * methods. Appearing and disappearing flip one flag and raise the enabled and disabled events;
 * closing reads that flag to decide whether there is an overlay to dismiss. Labels and buttons may
 * be null, in which case the step for that part is skipped. The parts must be set before waking,
 * because clicks are wired there once.
 */
#include "economy/shop/WelcomePack/VantaWelcomePackPopup.h"

#include "app/di/DependencyManager.h"
#include "app/shared/clock/CountDown.h"
#include "app/shared/metrics/MetricsService.h"
#include "app/shared/ui/loader/LoaderView.h"
#include "app/shared/ui/popups/GenericPopupProvider.h"
#include "app/shared/ui/popups/PopUpsTransition.h"
#include "core/rx/ButtonExtensions.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "economy/shop/Core/Actions/Purchase.h"
#include "economy/shop/WelcomePack/WelcomePackPopupPresenter.h"
#include "economy/shop/WelcomePack/WelcomePackRepository.h"
#include "platform/purchases/PlatformServicesExtensions.h"
#include "toolkit/navigator/EmptyOverlayTransition.h"
#include "toolkit/navigator/Navigator.h"
#include "toolkit/web/PlatformServices.h"

#include <string>
#include <utility>

namespace Norvale::Features::Shop::WelcomePack {

using Application::DependencyManager;

VantaWelcomePackPopup::VantaWelcomePackPopup() = default;
VantaWelcomePackPopup::~VantaWelcomePackPopup() = default;

void VantaWelcomePackPopup::Awake() {
    VantaView::Awake();
    translator_ = DependencyManager::Resolve<Translation::Translator>();
    // The presenter is handed this popup by reference, so it is released in OnDestroy rather than
    // left to outlive the scene object's use.
    presenter_ = std::make_shared<WelcomePackPopupPresenter>(
        *this,
        Platform::Purchases::PlatformServicesExtensions::Purchases(
            Platform::PlatformServices::Instance())
            ->GetProducts(),
        DependencyManager::Resolve<Core::Actions::Purchase>(),
        DependencyManager::Resolve<Inventory::Core::Actions::DepositCoins>(),
        DependencyManager::Resolve<WelcomePackRepository>(),
        DependencyManager::Resolve<Application::CountDown>(),
        DependencyManager::Resolve<Metrics::MetricsService>(),
        DependencyManager::Resolve<Application::SharedUI::LoaderView>());
    // The subscriptions live in clicks_, a member of this popup. A strong pointer in their
    // handlers would make the popup keep itself alive, so they hold a weak one and do nothing once
    // it has expired.
    const std::weak_ptr<VantaWelcomePackPopup> weak =
        std::static_pointer_cast<VantaWelcomePackPopup>(shared_from_this());
    if (parts_.PurchaseButton != nullptr) {
        clicks_.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(parts_.PurchaseButton)
                        .Subscribe([weak](const Reactive::Unit&) {
                            if (const auto popup = weak.lock()) popup->onPurchase_.Invoke();
                        }));
    }
    if (parts_.CloseButton != nullptr) {
        clicks_.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(parts_.CloseButton)
                        .Subscribe([weak](const Reactive::Unit&) {
                            if (const auto popup = weak.lock()) popup->Close();
                        }));
    }
}

// Clicks are cut off before the presenter is released, so that no button press can raise the
// purchase event during the rest of the teardown.
void VantaWelcomePackPopup::OnDestroy() {
    clicks_.Clear();
    presenter_.reset();
    VantaView::OnDestroy();
}

void VantaWelcomePackPopup::DidAppear() {
    // Set before the event, so a handler that closes the popup straight away still gets it
    // dismissed.
    shown_ = true;
    RaiseEnabled();
}

void VantaWelcomePackPopup::WillDisappear() {
    // Cleared before the event: a Close from a handler, or later, then skips the dismissal, which
    // could otherwise take away another overlay.
    shown_ = false;
    RaiseDisabled();
}

void VantaWelcomePackPopup::SetClosePopupCallback(std::function<void()> onClose) {
    onCloseWidgetCallback_ = std::move(onClose);
}

// Counts get an "x" prefix, so 3 boosters read "x3". The old price is placed into a translated
// sentence, while the current price is shown exactly as given. The translator comes from Awake, so
// this must not run earlier when there is an old price label.
void VantaWelcomePackPopup::Show(std::int32_t boosters, std::int32_t coins,
                                 const std::string& oldPrice, const std::string& currentPrice) {
    if (parts_.CoinsCountText != nullptr)
        parts_.CoinsCountText->SetText("x" + std::to_string(coins));
    if (parts_.BoosterCountText != nullptr) {
        parts_.BoosterCountText->SetText("x" + std::to_string(boosters));
    }
    if (parts_.OldPriceText != nullptr) {
        parts_.OldPriceText->SetText(
            translator_->TranslateByPosition("price_welcome_before", {oldPrice}));
    }
    if (parts_.PriceText != nullptr) parts_.PriceText->SetText(currentPrice);
}

void VantaWelcomePackPopup::SetTime(const std::string& timeLeft) {
    if (parts_.TimeLeftText != nullptr) parts_.TimeLeftText->SetText(timeLeft);
}

void VantaWelcomePackPopup::ShowPurchaseSuccessPopup(std::function<void()> onDismiss) {
    ShowPopup("purchase_successful", "shop_success", std::move(onDismiss));
}

void VantaWelcomePackPopup::ShowPurchaseErrorPopup() {
    // The null callback becomes an empty function: accepting the error has no follow-up here.
    ShowPopup("error", "shop_error", nullptr);
}

void VantaWelcomePackPopup::ShowPopup(const std::string& titleKey, const std::string& textKey,
                                      std::function<void()> onAccept) {
    // Once the offer has gone away, the result shows on the application's navigator, which held
    // it.
    auto navigator = Navigator();
    if (!navigator)
        navigator = DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>();
    const auto translator = DependencyManager::Resolve<Translation::Translator>();
    const auto popup = Application::SharedUI::GenericPopupProvider::View(
        translator->Translate(titleKey), translator->Translate(textKey), std::move(onAccept));
    navigator->PushOverlayView(
        popup, std::static_pointer_cast<::ViewNavigator::Domain::IOverlayTransition>(
                   std::make_shared<Application::SharedUI::PopUpsTransition>(0.3f)));
}

// The dismissal comes first and the callback second. The callback runs even when the popup is not
// shown, and again on a repeated call.
void VantaWelcomePackPopup::Close() {
    if (shown_) {
        DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>()->DismissView(
            std::static_pointer_cast<::ViewNavigator::Domain::IOverlayTransition>(
                std::make_shared<::ViewNavigator::Domain::EmptyOverlayTransition>()));
    }
    // Copied: the callback may set a new one.
    const auto callback = onCloseWidgetCallback_;
    // Calling an empty std::function throws, so a popup without a callback has to be tested for.
    if (callback) callback();
}

}  // namespace Norvale::Features::Shop::WelcomePack

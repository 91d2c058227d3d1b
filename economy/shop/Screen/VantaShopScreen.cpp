/*
 * Joins the view's life cycle to the presenter and the shop list. Waking creates the presenter,
 * which calls back to build the list; appearing connects the buy clicks and then raises the
 * enabled event, on which the presenter loads the list. Disappearing undoes this in turn, while
 * list builds continue in a group of their own.
 */
#include "economy/shop/Screen/VantaShopScreen.h"

#include "app/di/DependencyManager.h"
#include "app/shared/ui/popups/GenericPopupProvider.h"
#include "app/shared/ui/popups/PopUpsTransition.h"
#include "app/shared/ui/popups/VantaGenericPopup.h"
#include "economy/shop/Screen/ShopScreenProvider.h"
#include "platform_if/log/ConsoleLog.h"
#include "toolkit/translation/Translator.h"

#include <utility>

namespace Norvale::Features::Shop::Screen {

using Application::DependencyManager;

VantaShopScreen::VantaShopScreen(std::shared_ptr<Catalogue::PlatformShop> platformShopWidget)
    : platformShopWidget_(std::move(platformShopWidget)) {}

VantaShopScreen::~VantaShopScreen() {
    subscriptions_.Dispose();
    builds_.Dispose();
}

void VantaShopScreen::Awake() {
    presenter_ = ShopScreenProvider::Presenter(*this);
}

void VantaShopScreen::OnDestroy() {
    // The presenter refers to this screen and listens to its events, so it goes first, while both
    // still exist.
    presenter_.reset();
    VantaView::OnDestroy();
}

void VantaShopScreen::Initialize(const Application::UserId& userId) {
    // Kept in builds_, which hiding does not clear, so a build started before the screen is left
    // can still finish and be announced.
    builds_.Add(platformShopWidget_->InstantiateCategoriesWith(userId.ToString())
                    .Subscribe([this](const Reactive::Unit&) { onProductsInitialized_.Invoke(); }));
}

void VantaShopScreen::ShowShopItems() {
    platformShopWidget_->Load();
}

void VantaShopScreen::DidAppear() {
    Engine::ConsoleLog::Info("=== VantaShopScreen.DidAppear");
    // Connected before the enabled event, so clicks are already heard when the presenter loads the
    // list.
    subscriptions_.Add(platformShopWidget_->OnIAPSingleClicked().Subscribe(
        [this](const Items::IAPPurchasableProduct& click) {
            Engine::ConsoleLog::Info("=== VantaShopScreen.OnIAPSingleClicked.Subscribe");
            onIAPPurchase_.Invoke(click.IAPProduct);
        }));
    RaiseEnabled();
}

void VantaShopScreen::WillDisappear() {
    // From here a click on a hidden entry reaches nobody. A purchase already started is not in
    // this group and goes on.
    subscriptions_.Clear();
    platformShopWidget_->Unload();
    RaiseDisabled();
}

void VantaShopScreen::ShowPurchaseSuccessPopup() {
    ShowPopup("purchase_successful", "shop_success");
}

void VantaShopScreen::ShowPurchaseErrorPopup() {
    ShowPopup("error", "shop_error");
}

void VantaShopScreen::ShowPopup(const std::string& titleKey, const std::string& textKey) {
    const auto navigator = Navigator();
    // A screen that is on no navigator shows no popup; the purchase itself is not affected.
    if (!navigator) return;
    const auto translator = DependencyManager::Resolve<Translation::Translator>();
    const auto popup = Application::SharedUI::GenericPopupProvider::View(
        translator->Translate(titleKey), translator->Translate(textKey));
    navigator->PushOverlayView(
        popup, std::static_pointer_cast<::ViewNavigator::Domain::IOverlayTransition>(
                   std::make_shared<Application::SharedUI::PopUpsTransition>(0.3f)));
}

}  // namespace Norvale::Features::Shop::Screen

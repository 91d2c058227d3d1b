#pragma once
// The shop screen: hosts the shop list, passes its buy clicks to the presenter while shown and
// shows the purchase's result popup on its own navigator. Builds its presenter from the
// registry when it wakes.

#include "economy/shop/Catalogue/PlatformShop.h"
#include "economy/shop/Screen/ShopScreen.h"
#include "economy/shop/Screen/ShopScreenPresenter.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "toolkit/navigator/VantaView.h"

#include <memory>

namespace Norvale::Features::Shop::Screen {

class VantaShopScreen final : public ::ViewNavigator::Infrastructure::Behaviours::VantaView,
                              public ShopScreen {
  public:
    explicit VantaShopScreen(std::shared_ptr<Catalogue::PlatformShop> platformShopWidget);
    ~VantaShopScreen() override;

    Scene::Event<>& OnProductsInitialized() override { return onProductsInitialized_; }
    Scene::Event<Platform::Purchases::Domain::IAPProductPtr>& OnIAPPurchase() override {
        return onIAPPurchase_;
    }
    void Initialize(const Application::UserId& userId) override;
    void ShowShopItems() override;
    void ShowPurchaseSuccessPopup() override;
    void ShowPurchaseErrorPopup() override;

    const std::shared_ptr<Catalogue::PlatformShop>& PlatformShopWidget() const {
        return platformShopWidget_;
    }

  protected:
    void Awake() override;
    void OnDestroy() override;
    void DidAppear() override;
    void WillDisappear() override;

  private:
    void ShowPopup(const std::string& titleKey, const std::string& textKey);

    std::shared_ptr<Catalogue::PlatformShop> platformShopWidget_;
    Scene::Event<> onProductsInitialized_;
    Scene::Event<Platform::Purchases::Domain::IAPProductPtr> onIAPPurchase_;
    Reactive::CompositeDisposable subscriptions_;
    Reactive::CompositeDisposable builds_;
    std::unique_ptr<ShopScreenPresenter> presenter_;
};

}  // namespace Norvale::Features::Shop::Screen

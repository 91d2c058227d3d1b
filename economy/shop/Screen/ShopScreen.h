#pragma once
// What the shop screen's presenter sees of its screen: the list built, a buy click, the list's
// build and showing, and the two result popups.

#include "app/shared/ui/Presentable.h"
#include "app/shared/values/UserId.h"
#include "platform/purchases/Domain/Purchasables.h"
#include "platform_if/scene/Event.h"

namespace Norvale::Features::Shop::Screen {

class ShopScreen : public Application::SharedUI::Presentable {
  public:
    virtual Scene::Event<>& OnProductsInitialized() = 0;
    virtual Scene::Event<Platform::Purchases::Domain::IAPProductPtr>& OnIAPPurchase() = 0;
    virtual void Initialize(const Application::UserId& userId) = 0;
    virtual void ShowShopItems() = 0;
    virtual void ShowPurchaseSuccessPopup() = 0;
    virtual void ShowPurchaseErrorPopup() = 0;
};

}  // namespace Norvale::Features::Shop::Screen

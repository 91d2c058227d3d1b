#pragma once
// The shop list inside the shop screen: given the user id, it reads the library's catalogue,
// lets its presenter choose and group the products, builds one category per good and, once
// loaded, passes every entry's events upward.
//
//   ready = shop->InstantiateCategoriesWith("42");   // one unit the frame after the build
//   shop->Load();                                    // entries report clicks
//   shop->OnIAPSingleClicked().Subscribe(...);

#include "economy/shop/Catalogue/IPlatformShop.h"
#include "economy/shop/Catalogue/PlatformPurchasableCategory.h"
#include "economy/shop/Catalogue/PlatformShopPresenter.h"
#include "economy/shop/Catalogue/ShopEvents.h"
#include "platform_if/rx/Subject.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"
#include "toolkit/translation/Translator.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Shop::Catalogue {

class PlatformShop final : public Scene::Component, public IPlatformShop {
  public:
    // `purchasableCategoryPrefab` names the registered template of a category.
    PlatformShop(std::shared_ptr<Scene::GameObject> scrollTransform,
                 std::shared_ptr<Scene::GameObject> layoutContent,
                 std::string purchasableCategoryPrefab);
    ~PlatformShop() override;

    // A plain stream: only who is subscribed when the categories are built hears of it. A
    // failed catalogue never fires it and is published on OnError.
    Reactive::Observable<Reactive::Unit> InstantiateCategoriesWith(const std::string& userId);
    void Load();
    // Ends the forwarding and a catalogue request still waiting; the entries stay.
    void Unload();
    void DestroyCategories();

    void ShowCategorizedSinglesInOrder(const ProductGroups& categories) override;
    void NotifyError(std::exception_ptr error) override { events_.NotifyError(std::move(error)); }

    Reactive::Observable<Items::IAPPurchasableProduct> OnIAPSingleClicked() const {
        return events_.OnIAPClicked();
    }
    Reactive::Observable<Items::ExchangePurchasableProduct> OnExchangeSingleClicked() const {
        return events_.OnExchangeClicked();
    }
    Reactive::Observable<std::exception_ptr> OnError() const { return events_.OnError(); }
    Reactive::Observable<Platform::Purchases::Domain::ExchangeProductPtr> OnExchanged() const {
        return events_.OnExchanged();
    }
    Reactive::Observable<Platform::Purchases::Domain::ExchangeProductPtr> OnExchanging() const {
        return events_.OnExchanging();
    }
    Reactive::Observable<Platform::Purchases::Domain::IAPProductPtr> OnPurchased() const {
        return events_.OnPurchased();
    }
    Reactive::Observable<Platform::Purchases::Domain::IAPProductPtr> OnPurchasing() const {
        return events_.OnPurchasing();
    }

    const std::vector<std::shared_ptr<PlatformPurchasableCategory>>& Categories() const {
        return categories_;
    }

  private:
    std::shared_ptr<Scene::GameObject> scrollTransform_;
    std::shared_ptr<Scene::GameObject> layoutContent_;
    std::string purchasableCategoryPrefab_;
    ShopEvents events_;
    Reactive::CompositeDisposable disposables_;
    std::vector<std::shared_ptr<PlatformPurchasableCategory>> categories_;
    std::string userId_;
    std::shared_ptr<Translation::Translator> translator_;
    std::shared_ptr<PlatformShopPresenter> presenter_;
};

}  // namespace Norvale::Features::Shop::Catalogue

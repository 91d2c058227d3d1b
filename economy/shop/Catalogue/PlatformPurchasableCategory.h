/*
 * Keeps the entries of a category together and gives listeners one set of streams for all of them.
 * The streams belong to events_ and not to the entries, so a listener can subscribe before Load
 * has connected anything. The calls run in order: InstantiateItemsWith, Load, Unload,
 * DestroyItems.
 */
#pragma once
// One category of the shop list: its title and one entry per product, each made from the
// template its good and size choose; a product without a usable template is left out and logged.

#include "economy/shop/Catalogue/ShopEvents.h"
#include "economy/shop/Items/PlatformPurchasableProduct.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Shop::Catalogue {

class PlatformPurchasableCategory final : public Scene::Component {
  public:
    PlatformPurchasableCategory(std::shared_ptr<Scene::GameObject> itemLayoutContent,
                                std::shared_ptr<UI::Label> categoryNameText);
    ~PlatformPurchasableCategory() override;

    // Appends to the entries already held, so call DestroyItems first when building the category
    // anew.
    void InstantiateItemsWith(
        const std::string& userId, const std::string& categoryName,
        const std::vector<Platform::Purchases::Domain::PurchasablePtr>& purchasables);
    // Loads every entry and passes its events on.
    void Load();
    // Stops the forwarding before unloading the entries, so nothing they emit while unloading is
    // passed on. The entries stay, and Load may follow.
    void Unload();
    // Destroys the objects still alive and empties the list.
    void DestroyItems();

    const ShopEvents& Events() const { return events_; }
    Reactive::Observable<Items::IAPPurchasableProduct> OnIAPClicked() const {
        return events_.OnIAPClicked();
    }
    Reactive::Observable<Items::ExchangePurchasableProduct> OnExchangeClicked() const {
        return events_.OnExchangeClicked();
    }
    Reactive::Observable<std::exception_ptr> OnError() const { return events_.OnError(); }
    Reactive::Observable<Platform::Purchases::Domain::IAPProductPtr> OnPurchased() const {
        return events_.OnPurchased();
    }
    Reactive::Observable<Platform::Purchases::Domain::IAPProductPtr> OnPurchasing() const {
        return events_.OnPurchasing();
    }
    Reactive::Observable<Platform::Purchases::Domain::ExchangeProductPtr> OnExchanged() const {
        return events_.OnExchanged();
    }
    Reactive::Observable<Platform::Purchases::Domain::ExchangeProductPtr> OnExchanging() const {
        return events_.OnExchanging();
    }

    // Skipped products leave no gap: if the second of three is skipped, index 1 holds the third,
    // so positions need not match the product list.
    const std::vector<std::shared_ptr<Items::PlatformPurchasableProduct>>& PurchasableItems()
        const {
        return purchasableItems_;
    }
    const std::shared_ptr<UI::Label>& CategoryNameText() const { return categoryNameText_; }

  private:
    std::shared_ptr<Scene::GameObject> itemLayoutContent_;
    std::shared_ptr<UI::Label> categoryNameText_;
    ShopEvents events_;
    // Holds the forwarding subscriptions. Unload clears it, which leaves it usable for the next
    // Load, while the destructor disposes of it for good.
    Reactive::CompositeDisposable disposables_;
    std::vector<std::shared_ptr<Items::PlatformPurchasableProduct>> purchasableItems_;
};

}  // namespace Norvale::Features::Shop::Catalogue

/*
 * Builds the entries of one category and relays what they emit. Each product is matched to a
 * template, instantiated under the layout object and initialized; Load then starts the entries and
 * forwards their events into events_. Unload must come before DestroyItems, which does not touch
 * the subscriptions.
 */
#include "economy/shop/Catalogue/PlatformPurchasableCategory.h"

#include "economy/shop/Items/PurchasableItemPrefabResolver.h"
#include "platform_if/scene/World.h"

#include <utility>

namespace Norvale::Features::Shop::Catalogue {

PlatformPurchasableCategory::PlatformPurchasableCategory(
    std::shared_ptr<Scene::GameObject> itemLayoutContent,
    std::shared_ptr<UI::Label> categoryNameText)
    : itemLayoutContent_(std::move(itemLayoutContent)),
      categoryNameText_(std::move(categoryNameText)) {}

PlatformPurchasableCategory::~PlatformPurchasableCategory() {
    disposables_.Dispose();
}

void PlatformPurchasableCategory::InstantiateItemsWith(
    const std::string& userId, const std::string& categoryName,
    const std::vector<Platform::Purchases::Domain::PurchasablePtr>& purchasables) {
    categoryNameText_->SetText(categoryName);
    for (const auto& purchasable : purchasables) {
        // A null product takes the same path as one without a template: it is logged and skipped.
        const auto name = purchasable ? Items::PurchasableItemPrefabResolver::GetPurchasableItemFor(
                                            *purchasable, World())
                                      : std::nullopt;
        if (!name) {
            Engine::ConsoleLog::Error("Shop product skipped, no entry template for its good");
            continue;
        }
        const auto object = World().Instantiate(*name, &itemLayoutContent_->Transform());
        auto item = object->GetComponent<Items::PlatformPurchasableProduct>();
        if (!item) {
            Engine::ConsoleLog::Error("Shop product skipped, its entry template holds no entry");
            // The object is already in the scene, so it has to be destroyed or it would stay in
            // the layout as an empty entry.
            Scene::Destroy(*object);
            continue;
        }
        purchasableItems_.push_back(item);
        item->InitializeWith(userId, purchasable);
    }
}

void PlatformPurchasableCategory::Load() {
    for (const auto& item : purchasableItems_) {
        item->Load();
        // Every Load adds a forwarding per entry, so loading again without Unload would deliver
        // each event twice.
        events_.Forward(
            *item, disposables_,
            "=== PlatformPurchasableCategory => purchasableItem.OnIAPClicked.Subscribe");
    }
}

void PlatformPurchasableCategory::Unload() {
    disposables_.Clear();
    for (const auto& item : purchasableItems_) item->Unload();
}

void PlatformPurchasableCategory::DestroyItems() {
    for (const auto& item : purchasableItems_) {
        // An entry may have been destroyed already, for instance along with its parent object.
        if (Scene::IsAlive(item) && item->GameObject()) Scene::Destroy(*item->GameObject());
    }
    purchasableItems_.clear();
}

}  // namespace Norvale::Features::Shop::Catalogue

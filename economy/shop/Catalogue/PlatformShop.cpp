/*
 * Turns the platform's product list into categories in the scene. InstantiateCategoriesWith
 * requests the products and hands them to the presenter, which groups them and calls back into
 * ShowCategorizedSinglesInOrder. Load then connects the events of the categories to events_. The
 * request, the wait for the next frame and the forwarding all live in disposables_, so Unload ends
 * whichever of them is active.
 */
#include "economy/shop/Catalogue/PlatformShop.h"

#include "platform/purchases/PlatformServicesExtensions.h"
#include "platform_if/rx/FrameSources.h"
#include "platform_if/scene/World.h"
#include "platform_if/time/IFrameLoop.h"
#include "platform_if/ui/LayoutGroup.h"
#include "toolkit/translation/client/TranslatorProvider.h"

#include <utility>

namespace Norvale::Features::Shop::Catalogue {

using Platform::Purchases::Domain::PurchasablePtr;

PlatformShop::PlatformShop(std::shared_ptr<Scene::GameObject> scrollTransform,
                           std::shared_ptr<Scene::GameObject> layoutContent,
                           std::string purchasableCategoryPrefab)
    : scrollTransform_(std::move(scrollTransform)),
      layoutContent_(std::move(layoutContent)),
      purchasableCategoryPrefab_(std::move(purchasableCategoryPrefab)) {}

PlatformShop::~PlatformShop() {
    disposables_.Dispose();
}

Reactive::Observable<Reactive::Unit> PlatformShop::InstantiateCategoriesWith(
    const std::string& userId) {
    // Stored because the categories are built later, in a callback that receives only the groups.
    userId_ = userId;
    presenter_ = std::make_shared<PlatformShopPresenter>(*this);
    // Must be set before the products arrive, as ShowCategorizedSinglesInOrder uses it for the
    // titles.
    translator_ = VantaTranslationClient::TranslatorProvider::GetTranslator();
    auto ready = std::make_shared<Reactive::Subject<Reactive::Unit>>();
    // The shop owns the subscription through disposables_, so a strong pointer in the handlers
    // would be a cycle.
    const std::weak_ptr<PlatformShop> self =
        std::static_pointer_cast<PlatformShop>(shared_from_this());
    // The presenter works on this shop by reference. The handlers hold it strongly but call it
    // only after locking `self`, so the shop is alive for the whole call.
    const auto presenter = presenter_;
    // The delivery is posted to the main thread, so the caller subscribes to `ready` first.
    disposables_.Add(Platform::Purchases::PlatformServicesExtensions::Purchases(
                         Platform::PlatformServices::Instance())
                         ->GetProducts()
                         ->Execute()
                         .ObserveOn(Platform::CurrentFrameLoop().MainThreadScheduler())
                         .Subscribe(
                             [self, presenter, ready](const std::vector<PurchasablePtr>& products) {
                                 const auto shop = self.lock();
                                 if (!shop) return;
                                 // Builds the categories before it returns, so they exist when the
                                 // frame number is read below.
                                 presenter->InitializeCategoriesAndPacks(products);
                                 // A frame for the new objects to be laid out before the screen
                                 // shows them:
                                 // an update hook added now would still run in this frame.
                                 auto& time = Platform::CurrentFrameLoop().Time();
                                 const auto builtIn = time.FrameCount();
                                 shop->disposables_.Add(Reactive::EveryUpdate()
                                                            .Where([&time, builtIn](std::int64_t) {
                                                                // If the build ran in frame 100, an update still in
                                                                // frame 100 is rejected and the first one in frame
                                                                // 101 fires `ready`, once.
                                                                return time.FrameCount() > builtIn;
                                                            })
                                                            .Take(1)
                                                            .Subscribe([ready](std::int64_t) {
                                                                ready->OnNext(Reactive::Unit{});
                                                            }));
                             },
                             [self, presenter](std::exception_ptr error) {
                                 // A failed request leaves `ready` silent; the error goes out
                                 // through the presenter while the shop still exists.
                                 if (self.lock()) presenter->OnError(std::move(error));
                             }));
    return ready->AsObservable();
}

void PlatformShop::ShowCategorizedSinglesInOrder(const ProductGroups& categories) {
    for (const auto& group : categories) {
        // The title is read from the first product, so an empty group cannot be shown.
        if (group.empty()) continue;
        // All products of a group share one good, so the first one names it: a good with the id
        // "coins" gives the key "shop_category_coins".
        const auto name =
            translator_->Translate("shop_category_" + group.front()->Items->front().Id);
        const auto object =
            World().Instantiate(purchasableCategoryPrefab_, &layoutContent_->Transform());
        // The template must carry a PlatformPurchasableCategory. New categories are appended, so
        // DestroyCategories belongs before a second build.
        const auto category = object->GetComponent<PlatformPurchasableCategory>();
        category->InstantiateItemsWith(userId_, name, group);
        categories_.push_back(category);
    }
}

void PlatformShop::Load() {
    // The layout is brought up to date at once, before any entry loads.
    UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*scrollTransform_);
    for (const auto& category : categories_) {
        category->Load();
        events_.Forward(*category, disposables_,
                        "=== PlatformShop => category.OnIAPClicked.Subscribe");
    }
}

void PlatformShop::Unload() {
    // Dropped first, so that nothing emitted while the categories unload is forwarded. If `ready`
    // has not fired yet, it never will.
    disposables_.Clear();
    for (const auto& category : categories_) category->Unload();
}

void PlatformShop::DestroyCategories() {
    for (const auto& category : categories_) {
        // A category may already have been destroyed elsewhere in the scene.
        if (Scene::IsAlive(category) && category->GameObject()) {
            Scene::Destroy(*category->GameObject());
        }
    }
    categories_.clear();
}

}  // namespace Norvale::Features::Shop::Catalogue

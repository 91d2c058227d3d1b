/*
 * Builds the world that shop tests run in. The fixture's constructor scripts the catalogue, adds
 * the matching store product, then points the platform services at the same back-end world and
 * registers them with the test doubles. The free functions put entry, preview and category objects
 * into a scene, and are called by the test itself, since the fixture registers no templates. Tests
 * steer the code under test through the account and refresh doubles, which the fixture keeps by
 * their concrete types.
 */
#pragma once
// What the shop's tests share: the test back-end's shop in a world of the test's own with a
// scripted store, a scene on the test's frames, an English table of the shop's texts, the view
// settings of its screen and popups, entry templates, the registry with the platform record, a
// stored account whose id a test sets and announces, the recorded analytics and an inventory
// refresh that counts its calls.

#include "app/di/DependencyManager.h"
#include "app/shared/account/UserIdProvider.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "economy/shop/Catalogue/PlatformShop.h"
#include "economy/shop/Items/ItemPreview.h"
#include "economy/shop/Items/PlatformPurchasablePack.h"
#include "economy/shop/Items/PlatformPurchasableSingle.h"
#include "host/scene/SceneHost.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/rx/Subject.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/World.h"
#include "testing/MemoryResourceStore.h"
#include "testing/NetworkTestHost.h"
#include "testing/PurchasesTestSupport.h"
#include "testing/RecordingMetricsService.h"
#include "testing/ScriptedRoute.h"
#include "toolkit/translation/client/TranslatorProvider.h"
#include "toolkit/web/PlatformServices.h"
#include "toolkit/web/ReactiveWebClient.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Norvale::Features::Shop::Testing {

// GetId reads the id held now, while Store also pushes the new one through the subject. Assigning
// the id field directly changes what GetId returns without announcing anything.
class AnnouncedAccount final : public Application::UserIdProvider {
  public:
    Reactive::Observable<Application::UserId> OnUserIdUpdate() const override {
        // Counts calls to this method, not live subscriptions: subscribing twice to one returned
        // observable adds one, and disposing takes nothing away. The counter is mutable because
        // the interface method is const.
        ++updateSubscriptions;
        return updates->AsObservable();
    }
    Functional::Maybe::Maybe<Application::UserId> GetId() const override {
        if (!id) return Functional::Maybe::Nothing;
        return Functional::Maybe::ToMaybe(Application::UserId(*id));
    }
    // Stores `next` and announces it, as signing in does.
    void Store(std::int64_t next) {
        // Set before the announcement, so that a subscriber calling GetId from its callback
        // already sees the new id.
        id = next;
        updates->OnNext(Application::UserId(next));
    }

    // The account starts signed in as 42; a test resets this to get Nothing from GetId.
    std::optional<std::int64_t> id = 42;
    mutable int updateSubscriptions = 0;
    std::shared_ptr<Reactive::Subject<Application::UserId>> updates =
        std::make_shared<Reactive::Subject<Application::UserId>>();
};

class CountingRefresh final : public Inventory::Core::Actions::RefreshInventory {
  public:
    void Refresh() override {
        // Counted before the hook runs, so the hook sees a total that includes the current call: 1
        // during the first refresh.
        ++calls;
        // Calling an empty std::function throws, so the hook stays optional through this check.
        if (onRefresh) onRefresh();
    }
    int calls = 0;
    std::function<void()> onRefresh;
};

// An entry's buttons and price labels, each on an object of its own under `root`.
inline Items::PurchasableProductFields EntryFields(Scene::GameObject& root) {
    auto& world = root.World();
    const auto part = [&](const std::string& name) {
        auto object = world.CreateUIObject(name);
        object->Transform().SetParent(&root.Transform(), false);
        return object;
    };
    // Braced initialisation evaluates left to right, so the four children are created in the order
    // written here, and the order must match the fields of the struct.
    return {part("Exchange")->AddComponent<UI::Button>(), part("Buy")->AddComponent<UI::Button>(),
            part("Price")->AddComponent<UI::Label>(),
            part("LocalizedPrice")->AddComponent<UI::Label>(), "Shop/Goods"};
}

// The preview template "ItemPreview": tiers 100 -> "coins_few", 500 -> "coins_many".
inline std::shared_ptr<Scene::GameObject> BuildPreview(Scene::World& world) {
    auto root = world.CreateUIObject("ItemPreview");
    auto label = world.CreateUIObject("Quantity");
    label->Transform().SetParent(&root->Transform(), false);
    // The image sits on the root beside the preview component, while the label is on the child
    // object. Both exist before the preview is constructed, because arguments are evaluated before
    // the call.
    root->AddComponent<Items::ItemPreview>(
        root->AddComponent<UI::Image>(), label->AddComponent<UI::Label>(),
        std::vector<Items::PreviewTier>{{"coins_few", 100}, {"coins_many", 500}});
    return root;
}

// Registers a single entry template under each name, and "pack_default" with "ItemPreview".
inline void RegisterEntryTemplates(Scene::World& world, const std::vector<std::string>& singles) {
    world.RegisterTemplate("ItemPreview", BuildPreview);
    for (const auto& name : singles) {
        // The name is captured by value because the factory is stored and may run after the loop,
        // and the caller's vector, are gone.
        world.RegisterTemplate(name, [name](Scene::World& w) {
            auto root = w.CreateUIObject(name);
            // Built directly instead of through the registered template, so each single owns a
            // preview child whose component can be handed over just below.
            auto preview = BuildPreview(w);
            preview->Transform().SetParent(&root->Transform(), false);
            root->AddComponent<Items::PlatformPurchasableSingle>(
                EntryFields(*root), preview->GetComponent<Items::ItemPreview>());
            return root;
        });
    }
    world.RegisterTemplate("pack_default", [](Scene::World& w) {
        auto root = w.CreateUIObject("pack_default");
        auto layout = w.CreateUIObject("Goods");
        layout->Transform().SetParent(&root->Transform(), false);
        auto name = w.CreateUIObject("Name");
        name->Transform().SetParent(&root->Transform(), false);
        // Unlike a single, a pack gets the template's name and a layout object rather than a
        // finished preview, so "ItemPreview" must be registered in the same world, as is done
        // above.
        root->AddComponent<Items::PlatformPurchasablePack>(EntryFields(*root), "ItemPreview",
                                                           layout, name->AddComponent<UI::Label>());
        return root;
    });
}

// Registers the category template "ShopCategory" and makes a shop list of it under a new
// object; the list's scroll content and category parent are objects of their own.
inline std::shared_ptr<Catalogue::PlatformShop> MakeShopList(Scene::World& world) {
    // Lets a test make several lists in one world: the template is registered by the first call
    // and reused by later ones. A template already registered under this name is kept.
    if (!world.HasTemplate("ShopCategory")) {
        world.RegisterTemplate("ShopCategory", [](Scene::World& w) {
            auto root = w.CreateUIObject("ShopCategory");
            auto items = w.CreateUIObject("Items");
            items->Transform().SetParent(&root->Transform(), false);
            auto title = w.CreateUIObject("Title");
            title->Transform().SetParent(&root->Transform(), false);
            root->AddComponent<Catalogue::PlatformPurchasableCategory>(
                items, title->AddComponent<UI::Label>());
            return root;
        });
    }
    auto root = world.CreateUIObject("ShopList");
    auto content = world.CreateUIObject("Content");
    content->Transform().SetParent(&root->Transform(), false);
    // The list receives its own object, the separate content object and the category template's
    // name, which has to match the one registered above.
    return root->AddComponent<Catalogue::PlatformShop>(root, content, "ShopCategory");
}

// A coin single of 100 sold through the store as "coins_100" for 0.99.
inline constexpr const char* CoinCatalogue = R"([
  {"id": "coins_s", "name": "Coins", "description": "", "tags": ["shop", "size_s"],
   "items": [{"id": "coin", "quantity": 100}],
   "paymentMethods": [{"type": "IN_APP_ANDROID", "id": "s1", "storeProductId": "coins_100",
                       "price": 0.99}]}])";

// Members are constructed in declaration order before the constructor body runs, and destroyed in
// reverse. The body relies on this: the host, the scripted route, the text store and the registry
// are all in place when it starts. A derived fixture's constructor runs after it and can replace
// the scripted catalogue.
class ShopFixture {
  public:
    ShopFixture() {
        products.Answer(200, CoinCatalogue);
        // The id must equal the catalogue's storeProductId, which is what ties the two together.
        // The localized price is given separately from the catalogue's numeric 0.99.
        purchases.Store().AddProduct(
            {.Id = "coins_100", .LocalizedPrice = "0,99 €", .IsoCurrency = "EUR"});
        // Uses the world of the products route, so that the platform's requests meet the answers
        // scripted above. For a world "Shop-Buys-7" the base path is "/pf/Shop-Buys-7".
        platform =
            Platform::PlatformServices::With(host.Backend().Url("/pf/" + products.World()), "QMV",
                                             Web::Client::ReactiveWebClient::Create());
        Application::DependencyManager::RegisterInstance<Platform::PlatformServices>(platform);
        // Registered under the interface, while the member keeps the concrete type, so a test can
        // call Store on the very object that resolved code uses.
        Application::DependencyManager::RegisterInstance<Application::UserIdProvider>(account);
        Application::DependencyManager::RegisterInstance<Metrics::MetricsService>(metrics);
        Application::DependencyManager::RegisterInstance<
            Inventory::Core::Actions::RefreshInventory>(refresh);
        VantaTranslationClient::TranslatorProvider::InitTranslator("en");
    }

    // Stays first: the scene is built on its loop and the products route keeps a reference to it,
    // so it has to outlive both.
    Norvale::Testing::NetworkTestHost host;
    Host::SceneHost scene{host.Loop()};
    System::ScopedInstall<const VantaTranslationClient::TranslatorProvider::State> keepTranslator{
        VantaTranslationClient::TranslatorProvider::Slot()};
    // Holds the translator's configuration, the English table it points to and the view settings.
    // The configuration's "Tables" and the language "en" together give the key "Tables/en", whose
    // lines are a key, a comma and the text. A new text needs its own line ending in a newline.
    Engine::ScopedResourceStore texts{std::make_shared<VantaTranslationClient::MemoryResourceStore>(
        std::map<std::string, std::string, std::less<>>{
            {"Translator/config", R"({"filesPath": "Tables"})"},
            {"Tables/en",
             "shop_category_coin,Coins\nstarter_pack,Starter pack\n"
             "shop_category_right_answer,Boosters\n"
             "purchase_successful,Done\nshop_success,Enjoy\n"
             "error,Error\nshop_error,Try again\nprice_welcome_before,Before @%1\n"},
            {"Settings/ViewSettings", R"({"settings": [
                {"viewName": "GenericPopup", "viewTemplate": "GenericPopup"},
                {"viewName": "ShopScreen", "viewTemplate": "ShopScreen"},
                {"viewName": "WelcomePackPopup", "viewTemplate": "WelcomePackPopup"}]})"}})};
    Norvale::Testing::PurchasesScope purchases;
    Norvale::Testing::ScriptedRoute products{host, "products"};
    Application::ScopedDependencyRegistry registry;
    // Null until the constructor body fills it, since its URL needs the back-end and the products
    // world.
    std::shared_ptr<Platform::PlatformServices> platform;
    std::shared_ptr<AnnouncedAccount> account = std::make_shared<AnnouncedAccount>();
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    std::shared_ptr<CountingRefresh> refresh = std::make_shared<CountingRefresh>();
};

}  // namespace Norvale::Features::Shop::Testing

/*
 * Builds the shop's objects in code and registers each builder under a template name. The names
 * are the links between the parts: the screen's list is given the category template's name, a pack
 * the preview's name, and product entries are found by the name derived from their first good and
 * size. A name used in a builder must therefore match its registration in the same world.
 */
#include "economy/shop/Screen/ShopTemplates.h"

#include "app/shared/ui/TabButtonTemplate.h"
#include "app/shared/ui/TemplateParts.h"
#include "economy/shop/Catalogue/PlatformPurchasableCategory.h"
#include "economy/shop/Catalogue/PlatformShop.h"
#include "economy/shop/Items/ItemPreview.h"
#include "economy/shop/Items/PlatformPurchasablePack.h"
#include "economy/shop/Items/PlatformPurchasableSingle.h"
#include "economy/shop/Screen/VantaShopScreen.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Image.h"
#include "platform_if/ui/LayoutGroup.h"
#include "platform_if/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Shop::Screen {
namespace {

using Application::SharedUI::CreateChild;

constexpr const char* GoodsPictures = "Shop/Goods";

// Builds the two buttons under root, each with its own price label beneath it, so an entry can
// offer an exchange, a store purchase or both.
Items::PurchasableProductFields EntryFields(Scene::World& world, Scene::GameObject& root) {
    const auto button = [&](const char* name) {
        auto object = CreateChild(world, name, root);
        object->AddComponent<UI::Image>();
        return object->AddComponent<UI::Button>();
    };
    auto exchange = button("Exchange");
    auto buy = button("Buy");
    // The braces fill the struct by position: exchange button, buy button, exchange price, store
    // price, picture folder. Reordering its fields would swap them here without a compile error
    // where the types agree.
    return {exchange, buy,
            CreateChild(world, "Price", *exchange->GameObject())->AddComponent<UI::Label>(),
            CreateChild(world, "LocalizedPrice", *buy->GameObject())->AddComponent<UI::Label>(),
            GoodsPictures};
}

// A picture per amount of goods, from a few to a heap.
std::shared_ptr<Scene::GameObject> BuildPreview(Scene::World& world,
                                                const std::vector<Items::PreviewTier>& tiers) {
    auto root = world.CreateUIObject(ItemPreviewTemplate);
    // The picture sits on the root itself and the quantity label on a child; the tiers pair a
    // picture with an amount.
    root->AddComponent<Items::ItemPreview>(
        root->AddComponent<UI::Image>(),
        CreateChild(world, "Quantity", *root)->AddComponent<UI::Label>(), tiers);
    return root;
}

std::shared_ptr<Scene::GameObject> BuildSingle(Scene::World& world, const std::string& name,
                                               const std::vector<Items::PreviewTier>& tiers) {
    auto root = world.CreateUIObject(name);
    root->AddComponent<UI::Image>()->SetSprite("Shop/Entry");
    // Built directly rather than from the registered "ItemPreview", so the entry gets its own
    // tiers instead of the single default picture.
    auto preview = BuildPreview(world, tiers);
    preview->Transform().SetParent(&root->Transform(), false);
    root->AddComponent<Items::PlatformPurchasableSingle>(
        EntryFields(world, *root), preview->GetComponent<Items::ItemPreview>());
    return root;
}

// Every pack size ends up here: a pack tagged "size_l" asks for "pack_l", which is not registered
// below, and falls back to "pack_default".
std::shared_ptr<Scene::GameObject> BuildPack(Scene::World& world) {
    auto root = world.CreateUIObject("pack_default");
    root->AddComponent<UI::Image>()->SetSprite("Shop/Pack");
    auto goods = CreateChild(world, "Goods", *root);
    goods->AddComponent<UI::HorizontalLayoutGroup>();
    auto name = CreateChild(world, "Name", *root)->AddComponent<UI::Label>();
    // A pack receives the preview's template name and the row to put goods in, where a single
    // receives one finished preview.
    root->AddComponent<Items::PlatformPurchasablePack>(EntryFields(world, *root),
                                                       ItemPreviewTemplate, goods, name);
    return root;
}

std::shared_ptr<Scene::GameObject> BuildCategory(Scene::World& world) {
    auto root = world.CreateUIObject(ShopCategoryTemplate);
    auto title = CreateChild(world, "Title", *root)->AddComponent<UI::Label>();
    auto items = CreateChild(world, "Items", *root);
    items->AddComponent<UI::HorizontalLayoutGroup>();
    // The component gets the row that will hold the entries, laid out horizontally, and the title
    // label; both start without content.
    root->AddComponent<Catalogue::PlatformPurchasableCategory>(items, title);
    return root;
}

std::shared_ptr<Scene::GameObject> BuildScreen(Scene::World& world) {
    auto root = world.CreateUIObject(ShopScreenTemplate);
    auto list = CreateChild(world, "ShopList", *root);
    auto content = CreateChild(world, "Content", *list);
    content->AddComponent<UI::VerticalLayoutGroup>();
    // The shop component sits on the outer list object and gets the inner content object, whose
    // vertical layout stacks the categories. Categories are named by template, so none exist until
    // the list is built.
    auto shop = list->AddComponent<Catalogue::PlatformShop>(list, content, ShopCategoryTemplate);
    root->AddComponent<VantaShopScreen>(shop);
    return root;
}

}  // namespace

// Call it for the world that will show the shop, before the screen or its entries are
// instantiated, as the lookups go by these names.
void RegisterShopTemplates(Scene::World& world) {
    world.RegisterTemplate(ShopScreenTemplate, BuildScreen);
    world.RegisterTemplate(ShopTabButtonTemplate, [](Scene::World& scene) {
        return Application::SharedUI::BuildTabButton(scene, ShopTabButtonTemplate, "tab_shop");
    });
    world.RegisterTemplate(ShopCategoryTemplate, BuildCategory);
    // The general preview has one tier starting from amount 0, so the same picture serves goods of
    // different kinds.
    world.RegisterTemplate(ItemPreviewTemplate, [](Scene::World& scene) {
        return BuildPreview(scene, {{"Shop/Goods/goods", 0}});
    });
    // One template covers all coin sizes: a product of "coin" tagged "size_s" first asks for
    // "coin_s" and, as that is not registered here, gets "coin_default". The picture then varies
    // by the amounts in the tiers, not by the size tag.
    world.RegisterTemplate("coin_default", [](Scene::World& scene) {
        return BuildSingle(scene, "coin_default",
                           {{"Shop/Coins/Few", 100},
                            {"Shop/Coins/Some", 500},
                            {"Shop/Coins/Many", 1000},
                            {"Shop/Coins/Heap", 5000}});
    });
    world.RegisterTemplate("right_answers_default", [](Scene::World& scene) {
        return BuildSingle(
            scene, "right_answers_default",
            {{"Shop/Boosters/Few", 1}, {"Shop/Boosters/Some", 5}, {"Shop/Boosters/Many", 10}});
    });
    world.RegisterTemplate("pack_default", BuildPack);
}

}  // namespace Norvale::Features::Shop::Screen

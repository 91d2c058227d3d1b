/*
 * Tests the way from a purchases catalogue to the shop's list of single goods: which products are
 * kept, how they are grouped and ordered, and when the built list appears and passes clicks on.
 * The first part hands made-up products to the presenter and reads what a recording list was told
 * to show. The second part runs the real list over a scripted JSON catalogue, with the purchases
 * library started for user "42" before each test. Building takes frames there, so those tests step
 * the host, and an entry's click reaches a subscriber only while the list is loaded.
 */
#include "economy/shop/Catalogue/PlatformShop.h"
#include "economy/shop/Catalogue/PlatformShopPresenter.h"
#include "platform/purchases/PlatformServicesExtensions.h"
#include "testing/ShopTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvale::Features::Shop {
namespace {

using Catalogue::ProductGroups;
using Platform::Purchases::Domain::IAPProduct;
using Platform::Purchases::Domain::Item;
using Platform::Purchases::Domain::PurchasablePtr;

// Builds a store product from an id, goods and tags. Items and Tags are shared pointers to
// constant vectors, so both are set here even when the vectors are empty; the null product in the
// table below is a separate case.
PurchasablePtr Product(std::string id, std::vector<Item> items, std::vector<std::string> tags) {
    auto product = std::make_shared<IAPProduct>();
    product->Id = std::move(id);
    product->Items = std::make_shared<const std::vector<Item>>(std::move(items));
    product->Tags = std::make_shared<const std::vector<std::string>>(std::move(tags));
    return product;
}

// Stands in for the real list and keeps one snapshot of product ids per call. A single call
// without groups and no call at all therefore look different, which the empty-catalogue case
// depends on.
class RecordedList final : public Catalogue::IPlatformShop {
  public:
    void ShowCategorizedSinglesInOrder(const ProductGroups& categories) override {
        std::vector<std::vector<std::string>> ids;
        // The inner vector is added before its products are read, so an empty group would show up
        // as an empty entry and fail the comparison instead of vanishing.
        for (const auto& group : categories) {
            ids.emplace_back();
            for (const auto& product : group) ids.back().push_back(product->Id);
        }
        shown.push_back(ids);
    }
    void NotifyError(std::exception_ptr) override { ++errors; }

    // Indexed by call, then by group, then by product within the group.
    std::vector<std::vector<std::vector<std::string>>> shown;
    int errors = 0;
};

using Groups = std::vector<std::vector<std::string>>;

// A product must hold exactly one good and carry the shop tag in any mix of capitals to be shown;
// the table pairs each input with the full grouping expected, so both the groups and the order
// inside them are pinned.
TEST(ShopCataloguePresenterTest, SinglesTaggedForTheShopAreGroupedByGoodAndOrderedByQuantity) {
    struct Case {
        std::string what;
        std::vector<PurchasablePtr> products;
        Groups groups;
    };
    // In the first case D drops out for holding two goods and E for having no tag, B (100) comes
    // before A (500), and C forms a second group. In the second, X and Y tie at 100 and keep their
    // order, while W at -5 leads and Z at 2147483647 ends: a comparison that subtracted one
    // quantity from the other would overflow there. The last case includes a null product, which
    // has to be skipped without being read.
    const std::vector<Case> cases{
        {"the catalogue's example",
         {Product("A", {{"coin", 500}}, {"Shop", "size_m"}),
          Product("B", {{"coin", 100}}, {"shop"}), Product("C", {{"right_answer", 1}}, {"shop"}),
          Product("D", {{"coin", 1}, {"right_answer", 1}}, {"shop"}),
          Product("E", {{"coin", 1000}}, {})},
         {{"B", "A"}, {"C"}}},
        {"equal quantities keep the catalogue's order and capitals count",
         {Product("X", {{"coin", 100}}, {"SHOP"}), Product("Y", {{"coin", 100}}, {"other", "shop"}),
          Product("Z", {{"coin", 2147483647}}, {"shop"}), Product("W", {{"coin", -5}}, {"shop"})},
         {{"W", "X", "Y", "Z"}}},
        {"goods whose ids cannot name anything are left out",
         {Product("bad1", {{"../coin", 1}}, {"shop"}),
          Product("bad2", {{"two words", 1}}, {"shop"}),
          Product("bad3", {{"caf\xC3\xA9", 1}}, {"shop"}), Product("bad4", {{"", 1}}, {"shop"}),
          Product("ok", {{"coin", 1}}, {"shop"})},
         {{"ok"}}},
        {"an empty catalogue", {}, {}},
        {"no goods or no tags", {Product("none", {}, {"shop"}), nullptr}, {}},
    };
    for (const auto& c : cases) {
        RecordedList list;
        // The presenter is a temporary that is gone at the end of this statement, so the list must
        // have been told everything before PresentPurchasables returns.
        Catalogue::PlatformShopPresenter(list).PresentPurchasables(c.products);
        // Guards the index on the next line, and demands a call even when nothing is left to show,
        // so that a list can react to an empty shop.
        ASSERT_EQ(list.shown.size(), 1u) << c.what;
        EXPECT_EQ(list.shown[0], c.groups) << c.what;
    }
}

// Coin singles of three sizes (one untagged), a booster single, a pack, a trade, the welcome
// pack and a product of a good whose id is a path.
constexpr const char* ShopCatalogue = R"([
  {"id": "coins_trade", "name": "", "description": "", "tags": ["shop"],
   "items": [{"id": "coin", "quantity": 50}],
   "paymentMethods": [{"type": "TRADE", "id": "t1", "items": [{"id": "right_answer", "quantity": 2}]}]},
  {"id": "coins_l", "name": "", "description": "", "tags": ["SHOP", "size_l"],
   "items": [{"id": "coin", "quantity": 1000}],
   "paymentMethods": [{"type": "IN_APP_ANDROID", "id": "s2", "storeProductId": "coins_1000", "price": 4.99}]},
  {"id": "coins_s", "name": "", "description": "", "tags": ["shop", "size_s"],
   "items": [{"id": "coin", "quantity": 100}],
   "paymentMethods": [{"type": "IN_APP_ANDROID", "id": "s1", "storeProductId": "coins_100", "price": 0.99}]},
  {"id": "boosters", "name": "", "description": "", "tags": ["shop", "size_m"],
   "items": [{"id": "right_answer", "quantity": 3}],
   "paymentMethods": [{"type": "IN_APP_ANDROID", "id": "s3", "storeProductId": "boosters_3", "price": 1.99}]},
  {"id": "coins_plain", "name": "", "description": "", "tags": ["shop"],
   "items": [{"id": "coin", "quantity": 500}],
   "paymentMethods": [{"type": "IN_APP_ANDROID", "id": "s4", "storeProductId": "coins_500", "price": 2.99}]},
  {"id": "starter", "name": "starter_pack", "description": "", "tags": ["shop"],
   "items": [{"id": "coin", "quantity": 500}, {"id": "right_answer", "quantity": 2}],
   "paymentMethods": [{"type": "IN_APP_ANDROID", "id": "s5", "storeProductId": "starter_1", "price": 3.99}]},
  {"id": "welcome_pack", "name": "", "description": "", "tags": [],
   "items": [{"id": "coin", "quantity": 2000}, {"id": "right_answer", "quantity": 5}],
   "paymentMethods": [{"type": "IN_APP_ANDROID", "id": "s6", "storeProductId": "welcome_1", "price": 1.99}]},
  {"id": "sneaky", "name": "", "description": "", "tags": ["shop"],
   "items": [{"id": "../../etc/passwd", "quantity": 1}],
   "paymentMethods": [{"type": "IN_APP_ANDROID", "id": "s7", "storeProductId": "sneaky_1", "price": 0.5}]}])";

// Gives each test a started purchases library and a list that has not been built yet. The base
// supplies the host, scene, platform and scripted services used here.
class ShopCatalogueTest : public testing::Test, protected Testing::ShopFixture {
  protected:
    ShopCatalogueTest() {
        // The answer has to be in place before InitializePurchases runs below, because
        // initialisation is what fetches the catalogue.
        products.Answer(200, ShopCatalogue);
        for (const auto* id :
             {"coins_1000", "boosters_3", "coins_500", "starter_1", "welcome_1", "sneaky_1"}) {
            purchases.Store().AddProduct({.Id = id, .LocalizedPrice = "1 €", .IsoCurrency = "EUR"});
        }
        // Coins get templates for two sizes and a default, boosters only a default. The "boosters"
        // product is tagged size_m, so it can only appear through the fallback to
        // right_answer_default.
        Testing::RegisterEntryTemplates(
            scene.World(), {"coin_s", "coin_l", "coin_default", "right_answer_default"});
        const auto started = Norvale::Testing::RunToEnd(
            host, Platform::Purchases::PlatformServicesExtensions::Purchases(platform)
                      ->InitializePurchases()
                      ->Execute("42"));
        // A fatal assertion cannot be used in a constructor, so a failed start is recorded here
        // and the test body still runs.
        EXPECT_TRUE(started->Completed()) << Norvale::Testing::MessageOf(started->Error());
    }

    // Each category as its title followed by its entries' product ids and template names.
    static std::vector<std::string> Shown(const Catalogue::PlatformShop& shop) {
        std::vector<std::string> lines;
        for (const auto& category : shop.Categories()) {
            std::string line = category->CategoryNameText()->Text() + ":";
            for (const auto& item : category->PurchasableItems()) {
                line += " " + item->Product()->Id + "@" + item->GameObject()->Name();
            }
            lines.push_back(line);
        }
        return lines;
    }

    // Member initialisers run before the constructor's body, so the list is made before the
    // catalogue is scripted and the library started. Its categories come only from a later
    // InstantiateCategoriesWith.
    std::shared_ptr<Catalogue::PlatformShop> shop = Testing::MakeShopList(scene.World());
};

// Pins the timing frame by frame: nothing in the calling frame, the categories after the first
// frame, the ready unit after the second. Code that needs the finished objects should wait for the
// unit, not for Categories to fill.
TEST_F(ShopCatalogueTest, TheCatalogueBecomesTitledCategoriesAndTheReadyUnitComesAFrameLater) {
    int ready = 0;
    const auto readiness =
        shop->InstantiateCategoriesWith("42").Subscribe([&](const Reactive::Unit&) { ++ready; });
    EXPECT_TRUE(shop->Categories().empty()) << "built on the main thread's next turn";
    // The catalogue is in memory: its delivery is the next frame's first work.
    host.Loop().RunFrame();
    ASSERT_FALSE(shop->Categories().empty());
    EXPECT_EQ(ready, 0) << "the new objects get a frame first";
    host.Loop().RunFrame();
    EXPECT_EQ(ready, 1);
    // Coins are ordered by quantity: 50, 100, 500, 1000. The trade and the plain single have no
    // size tag and get coin_default, and "SHOP" counts as the shop tag. The two packs are missing
    // because they hold two goods each, "sneaky" because its good's id is a path.
    EXPECT_THAT(Shown(*shop),
                testing::ElementsAre(
                    "Coins: coins_trade@coin_default coins_s@coin_s coins_plain@coin_default "
                    "coins_l@coin_l",
                    "Boosters: boosters@right_answer_default"));

    // A second build appends a second set.
    const auto again =
        shop->InstantiateCategoriesWith("42").Subscribe([&](const Reactive::Unit&) { ++ready; });
    ASSERT_TRUE(host.RunUntil([&] { return ready == 2; }));
    // Each build adds its two categories without clearing the earlier ones, so 2 + 2 gives 4. To
    // replace a list, call DestroyCategories before building again.
    EXPECT_EQ(shop->Categories().size(), 4u);
    shop->DestroyCategories();
    EXPECT_TRUE(shop->Categories().empty());
}

TEST_F(ShopCatalogueTest, ALoadedListPassesEveryEntrysClicksUpAndAnUnloadedOneNothing) {
    int ready = 0;
    const auto readiness =
        shop->InstantiateCategoriesWith("42").Subscribe([&](const Reactive::Unit&) { ++ready; });
    ASSERT_TRUE(host.RunUntil([&] { return ready == 1; }));
    std::vector<std::string> clicks;
    const auto a = shop->OnIAPSingleClicked().Subscribe(
        [&](const Items::IAPPurchasableProduct& click) { clicks.push_back(click.IAPProduct->Id); });
    const auto b = shop->OnExchangeSingleClicked().Subscribe(
        [&](const Items::ExchangePurchasableProduct& click) {
            clicks.push_back("trade " + click.ExchangeProduct->Id);
        });
    // The indices follow the sorted order: coins 0 is the trade, 1 coins_s, 2 coins_plain and 3
    // coins_l; category 1 holds the boosters.
    const auto& coins = shop->Categories().at(0)->PurchasableItems();
    const auto& boosters = shop->Categories().at(1)->PurchasableItems();

    // This click is dropped, not queued: after Load the journal holds just the three clicks made
    // from then on.
    coins.at(1)->Fields().btnPurchase->Click();
    EXPECT_TRUE(clicks.empty()) << "not loaded";
    shop->Load();
    coins.at(1)->Fields().btnPurchase->Click();
    boosters.at(0)->Fields().btnPurchase->Click();
    coins.at(0)->Fields().btnExchange->Click();
    EXPECT_THAT(clicks, testing::ElementsAre("coins_s", "boosters", "trade coins_trade"));

    // Unload stops the passing on but leaves the subscriptions a and b in place, so the second
    // Load brings clicks back without subscribing again. The count of 4 at the end also shows that
    // reloading does not report a click twice.
    shop->Unload();
    coins.at(1)->Fields().btnPurchase->Click();
    EXPECT_EQ(clicks.size(), 3u);
    shop->Load();
    coins.at(3)->Fields().btnPurchase->Click();
    EXPECT_EQ(clicks.back(), "coins_l") << "loaded again";
    EXPECT_EQ(clicks.size(), 4u);
}

TEST_F(ShopCatalogueTest, LeftBeforeTheCatalogueArrivesNothingIsBuilt) {
    int ready = 0;
    const auto readiness =
        shop->InstantiateCategoriesWith("42").Subscribe([&](const Reactive::Unit&) { ++ready; });
    // Leaving the list has to cancel the build under way, otherwise objects would appear in a list
    // nobody is looking at.
    shop->Unload();
    // Five frames are more than the two a build needs, so a build that was still pending would
    // have shown itself by now.
    for (int frame = 0; frame < 5; ++frame) host.Step();
    EXPECT_TRUE(shop->Categories().empty());
    EXPECT_EQ(ready, 0);
}

}  // namespace
}  // namespace Norvale::Features::Shop

/*
 * Tests the shop's entries one at a time: which template a product gets, what a single, a trade
 * and a pack display, and how a click or a direct purchase is reported. Products are made in
 * memory, and entries are instantiated from templates that the test registers first. An entry is
 * given its product by InitializeWith and reports clicks only between Load and Unload. The last
 * test alone starts the purchases library, because there the product is looked up by its id.
 */
#include "economy/shop/Items/ItemPreview.h"
#include "economy/shop/Items/PurchasableItemPrefabResolver.h"
#include "economy/shop/Items/ShopItemIds.h"
#include "economy/shop/Items/VantaPlatformPurchasableProduct.h"
#include "platform/purchases/PlatformServicesExtensions.h"
#include "testing/ShopTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvale::Features::Shop {
namespace {

using Items::PlatformPurchasableProduct;
using Items::PurchasableItemPrefabResolver;
using Platform::Purchases::Domain::ExchangeProduct;
using Platform::Purchases::Domain::IAPProduct;
using Platform::Purchases::Domain::Item;
using Platform::Purchases::Domain::PurchasablePtr;

// Makes a store product by default, or a trade when asked for ExchangeProduct. Only what both
// kinds share is filled in; prices, exchange items and titles are set by the tests on the returned
// object, before it is handed to InitializeWith.
template <class Product = IAPProduct>
std::shared_ptr<Product> ProductOf(std::vector<Item> items, std::vector<std::string> tags) {
    auto product = std::make_shared<Product>();
    product->Id = "product";
    product->Items = std::make_shared<const std::vector<Item>>(std::move(items));
    product->Tags = std::make_shared<const std::vector<std::string>>(std::move(tags));
    return product;
}

class ShopItemsTest : public testing::Test, protected Testing::ShopFixture {
  protected:
    // The named template must have been registered in this test's scene beforehand.
    std::shared_ptr<PlatformPurchasableProduct> Entry(const std::string& name) {
        return scene.World().Instantiate<PlatformPurchasableProduct>(name);
    }
    static bool Shown(const std::shared_ptr<UI::Button>& button) {
        return button->GameObject()->ActiveSelf();
    }
};

// Covers two steps: forming the name from the product alone, and then choosing among the templates
// a scene really has.
TEST_F(ShopItemsTest, TheTemplateIsTheGoodWithItsFirstSizeElseItsDefault) {
    struct Case {
        std::vector<std::string> tags;
        std::string name;
    };
    // The smallest size wins whatever the order of the tags: size_xl before size_s still gives
    // coin_s. Capitals do not matter, and a size the resolver does not know, such as size_huge, is
    // ignored like any other tag. No scene is involved yet, so coin_xl is returned although no
    // such template is registered.
    const std::vector<Case> cases{
        {{"shop", "size_xl"}, "coin_xl"},
        {{"size_xl", "size_s"}, "coin_s"},
        {{"SIZE_M"}, "coin_m"},
        {{"size_xxl", "size_xs"}, "coin_xs"},
        {{"size_huge", "shop"}, "coin_default"},
        {{}, "coin_default"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            PurchasableItemPrefabResolver::GetPrefabNameFor(*ProductOf({{"coin", 5}}, c.tags)),
            c.name)
            << testing::PrintToString(c.tags);
    }

    // From here the scene decides too. With coin_s and coin_default registered, size_s is found
    // directly and size_xl falls back to the default.
    Testing::RegisterEntryTemplates(scene.World(), {"coin_s", "coin_default"});
    EXPECT_EQ(PurchasableItemPrefabResolver::GetPurchasableItemFor(
                  *ProductOf({{"coin", 5}}, {"size_s"}), scene.World()),
              "coin_s");
    EXPECT_EQ(PurchasableItemPrefabResolver::GetPurchasableItemFor(
                  *ProductOf({{"coin", 5}}, {"size_xl"}), scene.World()),
              "coin_default")
        << "no sized template: the good's default";
    // Neither gem_s nor gem_default exists, so the answer is no value. A template of another good
    // is never borrowed, and callers must be ready to leave the product out.
    EXPECT_EQ(PurchasableItemPrefabResolver::GetPurchasableItemFor(
                  *ProductOf({{"gem", 5}}, {"size_s"}), scene.World()),
              std::nullopt);

    // A pack is named after the word "pack" and not after its goods, so the tag size_l asks for
    // pack_l and falls back to pack_default.
    EXPECT_EQ(Items::PurchasablePackPrefabResolver::GetPrefabNameFor(
                  *ProductOf({{"coin", 5}, {"gem", 1}}, {"size_l"}), scene.World()),
              "pack_default")
        << "no \"pack_l\" registered";
}

// A good's id becomes part of template names and of picture paths such as "Shop/Goods/coin", so
// separators, dots, spaces, control characters and bytes outside ASCII must be refused before a
// name is formed.
TEST_F(ShopItemsTest, OnlyPlainGoodIdsNameATemplate) {
    Testing::RegisterEntryTemplates(scene.World(), {"coin_default"});
    // Sits exactly on the limit: this id is accepted below, and the same id with one more letter
    // is refused.
    const std::string longest(Items::MaxItemIdLength, 'a');
    for (const std::string& bad : std::vector<std::string>{
             "", "../coin", "coin/x", "..", "two words", "mon\xC3\xA9", "coin\n", longest + "a"}) {
        EXPECT_FALSE(Items::IsUsableItemId(bad)) << bad;
        EXPECT_EQ(PurchasableItemPrefabResolver::GetPrefabNameFor(*ProductOf({{bad, 1}}, {})),
                  std::nullopt)
            << bad;
    }
    EXPECT_TRUE(Items::IsUsableItemId(longest));
    EXPECT_TRUE(Items::IsUsableItemId("Right_Answer_2"));
    // The size tag alone is not enough: without a good there is nothing to put in front of it.
    EXPECT_EQ(PurchasableItemPrefabResolver::GetPrefabNameFor(*ProductOf({}, {"size_s"})),
              std::nullopt)
        << "no goods";
}

// A quantity without a tier of its own takes the first tier, not the nearest or the largest:
// 2147483647 shows coins_few, although 500 shows coins_many.
TEST_F(ShopItemsTest, APreviewShowsTheTierOfItsQuantityElseTheFirst) {
    const auto preview = Testing::BuildPreview(scene.World())->GetComponent<Items::ItemPreview>();
    EXPECT_EQ(preview->Select(500), "coins_many");
    EXPECT_EQ(preview->Select(7), "coins_few");
    preview->Load(2147483647, std::nullopt);
    const auto image = preview->GameObject()->GetComponent<UI::Image>();
    EXPECT_EQ(image->Sprite(), "coins_few");
    // A picture that is passed in wins over the tier, since 500 alone would have shown coins_many.
    preview->Load(500, std::string("Shop/Goods/coin"));
    EXPECT_EQ(image->Sprite(), "Shop/Goods/coin");
    // With no tiers there is no first one to fall back on, so the selection is an empty name and
    // not a read past the end of the list.
    EXPECT_EQ(Items::ItemPreview(image, std::make_shared<UI::Label>(), {}).Select(1), "");
}

// A trade and a store product use different buttons and different price labels, so each kind is
// checked on a fresh entry.
TEST_F(ShopItemsTest, EachKindShowsItsOwnButtonAndPrice) {
    Testing::RegisterEntryTemplates(scene.World(), {"coin_default"});
    auto exchange = ProductOf<ExchangeProduct>({{"coin", 500}}, {});
    // The price of a trade is the quantity of its first exchange item: 3 here, neither the 9 of
    // the second nor the sum of 12.
    exchange->ExchangeItems = std::make_shared<const std::vector<Item>>(
        std::vector<Item>{{"right_answer", 3}, {"coin", 9}});
    const auto traded = Entry("coin_default");
    traded->InitializeWith("42", exchange);
    EXPECT_TRUE(Shown(traded->Fields().btnExchange));
    EXPECT_FALSE(Shown(traded->Fields().btnPurchase));
    EXPECT_EQ(traded->Fields().txtPrice->Text(), "3");

    auto store = ProductOf({{"coin", 500}}, {});
    // The store's text is shown as it comes, with its comma and currency sign; the entry does no
    // formatting of its own.
    store->PriceLocalized = "4,99 €";
    const auto sold = Entry("coin_default");
    sold->InitializeWith("42", store);
    EXPECT_FALSE(Shown(sold->Fields().btnExchange));
    EXPECT_TRUE(Shown(sold->Fields().btnPurchase));
    EXPECT_EQ(sold->Fields().txtLocalizedPrice->Text(), "4,99 €");

    // A null product is accepted and changes nothing. Both buttons are active in the template, so
    // what InitializeWith does for the two known kinds is to hide the other kind's button.
    const auto unknown = Entry("coin_default");
    unknown->InitializeWith("42", nullptr);
    EXPECT_TRUE(Shown(unknown->Fields().btnExchange)) << "the template's state stays";
    EXPECT_TRUE(Shown(unknown->Fields().btnPurchase));
}

TEST_F(ShopItemsTest, ALoadedEntryReportsBuyClicksAndAnUnloadedOneNothing) {
    Testing::RegisterEntryTemplates(scene.World(), {"coin_default"});
    const auto entry = Entry("coin_default");
    auto store = ProductOf({{"coin", 100}}, {});
    entry->InitializeWith("42", store);
    std::vector<Items::IAPPurchasableProduct> clicks;
    int exchangeClicks = 0;
    const auto a = entry->OnIAPClicked().Subscribe(
        [&](const Items::IAPPurchasableProduct& click) { clicks.push_back(click); });
    const auto b = entry->OnExchangeClicked().Subscribe([&](const auto&) { ++exchangeClicks; });

    entry->Fields().btnPurchase->Click();
    EXPECT_TRUE(clicks.empty()) << "not loaded yet";
    entry->Load();
    entry->Fields().btnPurchase->Click();
    // The exchange button is hidden for a store product. It is switched on by hand so that the
    // click gets through, and the missing report then comes from the product's kind and not from a
    // hidden button.
    entry->Fields().btnExchange->GameObject()->SetActive(true);
    entry->Fields().btnExchange->Click();
    ASSERT_EQ(clicks.size(), 1u);
    // The report carries the very entry and product objects, compared by pointer, so a receiver
    // can act on the entry that was clicked.
    EXPECT_EQ(clicks[0].PurchasableProduct, entry);
    EXPECT_EQ(clicks[0].IAPProduct, store);
    EXPECT_EQ(exchangeClicks, 0) << "a store product is no trade";
    entry->Unload();
    entry->Fields().btnPurchase->Click();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ShopItemsTest, APackShowsItsTranslatedTitleAndOnePicturedPreviewPerPlainGood) {
    Testing::RegisterEntryTemplates(scene.World(), {});
    // "Coin" is looked up in lower case for its picture, and "../etc" gets no preview at all. The
    // remaining goods keep their order, so three goods leave two pictures.
    auto pack = ProductOf({{"Coin", 500}, {"../etc", 1}, {"right_answer", 2}}, {"shop"});
    // The title is a translation key; the label must show the translated text, "Starter pack".
    pack->Title = "starter_pack";
    const auto entry = Entry("pack_default");
    entry->InitializeWith("42", pack);
    std::string title;
    // A pack has labels for its goods as well, so the title is picked out by the name of its
    // object. If there is no such object, the text stays empty and the comparison fails.
    for (const auto& label : entry->GameObject()->GetComponentsInChildren<UI::Label>()) {
        if (label->GameObject()->Name() == "Name") title = label->Text();
    }
    EXPECT_EQ(title, "Starter pack");
    std::vector<std::string> pictures;
    for (const auto& preview : entry->GameObject()->GetComponentsInChildren<Items::ItemPreview>()) {
        pictures.push_back(preview->GameObject()->GetComponent<UI::Image>()->Sprite());
    }
    EXPECT_THAT(pictures, testing::ElementsAre("Shop/Goods/coin", "Shop/Goods/right_answer"));
}

// The component on the "Offer" object looks up one product by id, fills the entry it was given and
// then reports that entry's purchases through its own three events.
TEST_F(ShopItemsTest, BuyingDirectlyAnnouncesTheRequestThenItsOutcome) {
    Testing::RegisterEntryTemplates(scene.World(), {"coin_default"});
    ASSERT_TRUE(Norvale::Testing::RunToEnd(
                    host, Platform::Purchases::PlatformServicesExtensions::Purchases(platform)
                              ->InitializePurchases()
                              ->Execute("42"))
                    ->Completed());
    const auto stand = scene.World().CreateUIObject("Offer");
    const auto held = Entry("coin_default");
    const auto offer = stand->AddComponent<Items::VantaPlatformPurchasableProduct>(held, "coins_s");
    offer->InitializeWith("42");
    // The product arrives some frames after InitializeWith, so the entry stays without one until
    // then.
    ASSERT_TRUE(host.RunUntil([&] { return held->Product() != nullptr; }));
    EXPECT_EQ(held->Product()->Id, "coins_s");

    std::vector<std::string> steps;
    const auto a =
        offer->OnPurchasing().Subscribe([&](const auto& p) { steps.push_back("buying " + p->Id); });
    const auto b =
        offer->OnPurchased().Subscribe([&](const auto& p) { steps.push_back("bought " + p->Id); });
    const auto c = offer->OnError().Subscribe(
        [&](std::exception_ptr e) { steps.push_back("failed " + Norvale::Testing::MessageOf(e)); });
    // The purchase is started on the entry, while the subscribers listen to the offer. The request
    // is announced before the call returns; its outcome needs further frames.
    held->Purchase();
    EXPECT_THAT(steps, testing::ElementsAre("buying coins_s"));
    ASSERT_TRUE(host.RunUntil([&] { return steps.size() == 2; }));
    EXPECT_EQ(steps[1], "bought coins_s");

    purchases.Store().FailPurchases(Engine::Purchasing::PurchaseFailureReason::UserCancelled);
    held->Purchase();
    // Each attempt adds two steps, a request and an outcome, so the second one ends at 4: steps[2]
    // is the repeated request and steps[3] the failure.
    ASSERT_TRUE(host.RunUntil([&] { return steps.size() == 4; }));
    EXPECT_EQ(steps[3], "failed UserCancelled");

    const auto missing = Entry("coin_default");
    scene.World()
        .CreateUIObject("Other")
        ->AddComponent<Items::VantaPlatformPurchasableProduct>(missing, "no_such_product")
        ->InitializeWith("42");
    // Purchase has to be harmless on an entry that holds no product.
    missing->Purchase();
    EXPECT_EQ(missing->Product(), nullptr);
}

}  // namespace
}  // namespace Norvale::Features::Shop

/*
 * Runs the real screen, presenter and list against a scripted catalogue and store, checking coins,
 * popup, spinner journal and metrics together. The fixture supplies the surroundings and the
 * constructor the screen; each test then calls Show, clicks a buy button and waits for the spinner
 * to go off. The balance starts at 100 coins and the coin product adds 100, which explains the
 * expected totals.
 */
#include "app/shared/ui/popups/VantaGenericPopup.h"
#include "economy/shop/Screen/ShopScreenProvider.h"
#include "economy/shop/Screen/VantaShopScreen.h"
#include "testing/ShopSceneTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Shop {
namespace {

using Application::SharedUI::VantaGenericPopup;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A coin single and a booster single.
constexpr const char* ScreenCatalogue = R"([
  {"id": "coins_s", "name": "", "description": "", "tags": ["shop", "size_s"],
   "items": [{"id": "coin", "quantity": 100}],
   "paymentMethods": [{"type": "IN_APP_ANDROID", "id": "s1", "storeProductId": "coins_100", "price": 0.99}]},
  {"id": "boosters", "name": "", "description": "", "tags": ["shop"],
   "items": [{"id": "right_answer", "quantity": 3}],
   "paymentMethods": [{"type": "IN_APP_ANDROID", "id": "s2", "storeProductId": "boosters_3", "price": 1.99}]}])";

// The screen as the scene builds it, pushed on the application's navigator.
class VantaShopScreenTest : public ::testing::Test, protected Testing::ShopSceneFixture {
  protected:
    // The catalogue answer, store product and templates are in place before the library starts,
    // and the screen's template before View asks for its id. The screen is created after the
    // start, so its list also depends on AfterInitialization reaching a late subscriber.
    VantaShopScreenTest() {
        products.Answer(200, ScreenCatalogue);
        purchases.Store().AddProduct(
            {.Id = "boosters_3", .LocalizedPrice = "1,99 €", .IsoCurrency = "EUR"});
        Testing::RegisterEntryTemplates(scene.World(), {"coin_s", "right_answer_default"});
        scene.World().RegisterTemplate(Screen::ShopScreenProvider::ViewId, [](Scene::World& world) {
            auto root = world.CreateUIObject(Screen::ShopScreenProvider::ViewId);
            auto list = Testing::MakeShopList(world);
            list->GameObject()->Transform().SetParent(&root->Transform(), false);
            root->AddComponent<Screen::VantaShopScreen>(list);
            return root;
        });
        StartLibrary();
        screen = Screen::ShopScreenProvider::View();
    }

    // Shows the screen and waits for its list to be built and shown.
    void Show() {
        navigator->PushView(screen);
        // The two catalogue products end up in two categories, index 0 for the coins and index 1
        // for the boosters; BuyButton relies on this order.
        ASSERT_TRUE(host.RunUntil([&] { return Categories().size() == 2; }));
        host.Step();
    }

    const std::vector<std::shared_ptr<Catalogue::PlatformPurchasableCategory>>& Categories() const {
        return screen->PlatformShopWidget()->Categories();
    }
    std::shared_ptr<UI::Button> BuyButton(std::size_t category) const {
        return Categories().at(category)->PurchasableItems().at(0)->Fields().btnPurchase;
    }

    void AwaitTheResult() {
        // Looks only at the last journal line, so a journal still ending in "spinner off" from an
        // earlier purchase would satisfy it at once. Clear it before a second purchase.
        ASSERT_TRUE(
            host.RunUntil([&] { return !journal.empty() && journal.back() == "spinner off"; }));
    }

    // The title and text of the popup on top of the navigator, or "" when none is.
    std::string TopPopup() const {
        // The cast gives null when the view on top is not a popup, which yields the empty string.
        const auto popup = std::dynamic_pointer_cast<VantaGenericPopup>(navigator->CurrentView());
        return popup ? popup->TitleText()->Text() + " / " + popup->DescriptionText()->Text() : "";
    }

    std::shared_ptr<Screen::VantaShopScreen> screen;
};

TEST_F(VantaShopScreenTest, ABoughtCoinSinglePaysShowsTheSuccessPopupOnItsNavigatorAndIsLogged) {
    Show();
    ASSERT_TRUE(BuyButton(0)->Click());
    AwaitTheResult();
    EXPECT_THAT(journal, ElementsAre("spinner on", "spinner off"));
    // 100 coins at the start plus the 100 of "coins_s".
    EXPECT_EQ(coins->Execute(), 200);
    EXPECT_EQ(TopPopup(), "Done / Enjoy");
    EXPECT_THAT(metrics->Lines(), ElementsAre("nav_view_shop",
                                              "mon_buy_coins product_id=coins_s price=0.99 "
                                              "source=shop purchase_completed=true"));

    // Accepting the popup must uncover the shop screen again, not leave the navigator on another
    // view.
    std::dynamic_pointer_cast<VantaGenericPopup>(navigator->CurrentView())->AcceptButton()->Click();
    host.Step();
    EXPECT_EQ(navigator->CurrentView(), screen);
}

TEST_F(VantaShopScreenTest, AFailedBoosterPurchaseShowsTheErrorPopupAndPaysNothing) {
    Show();
    // The store is told to refuse only after the list is shown, so the failure hits the purchase
    // and not the build.
    purchases.Store().FailPurchases(Engine::Purchasing::PurchaseFailureReason::PaymentDeclined);
    ASSERT_TRUE(BuyButton(1)->Click());
    AwaitTheResult();
    EXPECT_EQ(coins->Execute(), 100);
    EXPECT_EQ(TopPopup(), "Error / Try again");
    // The product holds no coin item, hence "buy_booster"; id and price come from the clicked
    // product, since a failure brings no result.
    EXPECT_EQ(metrics->Lines().back(),
              "mon_buy_booster product_id=boosters price=1.99 source=shop "
              "purchase_completed=false");
}

// Covers the split between subscriptions that end with the screen's showing and a purchase that
// does not: the coins and popup still arrive after another view has been pushed on top.
TEST_F(VantaShopScreenTest, LeftMidPurchaseItStopsListeningButThePurchasePaysAndShowsItsPopup) {
    Show();
    ASSERT_TRUE(BuyButton(0)->Click());
    const auto other = scene.World()
                           .CreateUIObject("Garage")
                           ->AddComponent<::ViewNavigator::Infrastructure::Behaviours::VantaView>();
    navigator->PushView(other);
    AwaitTheResult();
    EXPECT_EQ(coins->Execute(), 200);
    EXPECT_EQ(TopPopup(), "Done / Enjoy") << "on the navigator that held the screen";

    // Emptied both to prove that the hidden click starts nothing and to let the next
    // AwaitTheResult wait for the new purchase.
    journal.clear();
    BuyButton(0)->Click();
    host.Step();
    EXPECT_THAT(journal, IsEmpty()) << "a hidden screen sells nothing";

    // Shown again, the list shows at once and sells again.
    navigator->DismissView();
    // Two steps back: the popup was dismissed first, and this removes the other view that covered
    // the shop.
    navigator->PopView();
    host.Step();
    ASSERT_TRUE(BuyButton(0)->Click());
    AwaitTheResult();
    // 100 at the start and two purchases of 100; the click made while hidden adds nothing.
    EXPECT_EQ(coins->Execute(), 300);
    // The view is logged on each showing, so it appears twice, while the ignored click leaves no
    // third purchase line.
    EXPECT_THAT(metrics->Names(),
                ElementsAre("nav_view_shop", "mon_buy_coins", "nav_view_shop", "mon_buy_coins"));
}

}  // namespace
}  // namespace Norvale::Features::Shop

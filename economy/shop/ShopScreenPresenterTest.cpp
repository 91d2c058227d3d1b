/*
 * Tests the presenter that joins the shop screen to purchasing, and the price text it logs. When
 * the library is ready the presenter initialises the screen; once the list is built it shows the
 * items at each presentation; a purchase event then runs through spinner, purchase action, coin
 * deposits, popup and log. Screen, spinner and deposits are fakes writing to one shared journal,
 * so the order across all three can be compared, while the service and purchase action are the
 * real ones. Buying needs a started library and a live presenter.
 */
#include "economy/shop/Core/Actions/Purchase.h"
#include "economy/shop/Core/PriceText.h"
#include "economy/shop/Infrastructure/PlatformPurchasingService.h"
#include "economy/shop/Screen/ShopScreenPresenter.h"
#include "platform/purchases/PlatformServicesExtensions.h"
#include "testing/ShopTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvale::Features::Shop {
namespace {

using Platform::Purchases::Domain::IAPProduct;
using Platform::Purchases::Domain::IAPProductPtr;

// Every call the presenter makes on its screen, spinner and coins, in one journal.
struct Journal {
    std::vector<std::string> steps;
};

// A screen whose events the tests fire by hand, through the two public event members and through
// Enable and Disable, which raise the base class's own events. Calls from the presenter go to the
// journal instead of changing anything visible.
class RecordedScreen final : public Screen::ShopScreen {
  public:
    explicit RecordedScreen(Journal& journal) : journal_(journal) {}
    Scene::Event<>& OnProductsInitialized() override { return productsInitialized; }
    Scene::Event<IAPProductPtr>& OnIAPPurchase() override { return iapPurchase; }
    void Initialize(const Application::UserId& userId) override {
        journal_.steps.push_back("initialize " + userId.ToString());
    }
    void ShowShopItems() override { journal_.steps.push_back("show items"); }
    void ShowPurchaseSuccessPopup() override { journal_.steps.push_back("success popup"); }
    void ShowPurchaseErrorPopup() override { journal_.steps.push_back("error popup"); }
    void Enable() { RaiseEnabled(); }
    void Disable() { RaiseDisabled(); }

    Scene::Event<> productsInitialized;
    Scene::Event<IAPProductPtr> iapPurchase;

  private:
    Journal& journal_;
};

class RecordedLoader final : public Application::SharedUI::LoaderView {
  public:
    explicit RecordedLoader(Journal& journal) : journal_(journal) {}
    void Begin() override { journal_.steps.push_back("spinner on"); }
    void End() override { journal_.steps.push_back("spinner off"); }

  private:
    Journal& journal_;
};

class RecordedDeposit final : public Inventory::Core::Actions::DepositCoins {
  public:
    explicit RecordedDeposit(Journal& journal) : journal_(journal) {}
    void Execute(std::int64_t amount,
                 const Functional::Maybe::Maybe<std::string>& source) override {
        // The source is written only when there is one. The expected "deposit 500" without a
        // "from" thus also checks that the presenter passes no source.
        journal_.steps.push_back("deposit " + std::to_string(amount) +
                                 (source.HasValue() ? " from " + source.Value() : ""));
    }

  private:
    Journal& journal_;
};

// Two coin goods, boosters only, and the usual coin single.
constexpr const char* ScreenCatalogue = R"([
  {"id": "double_coins", "name": "", "description": "", "tags": ["shop"],
   "items": [{"id": "coin", "quantity": 500}, {"id": "coin", "quantity": 250}],
   "paymentMethods": [{"type": "IN_APP_ANDROID", "id": "s1", "storeProductId": "double", "price": 1234567.8}]},
  {"id": "boosters", "name": "", "description": "", "tags": ["shop"],
   "items": [{"id": "right_answer", "quantity": 3}],
   "paymentMethods": [{"type": "IN_APP_ANDROID", "id": "s2", "storeProductId": "boosters_3", "price": 1.99}]}])";

class ShopScreenPresenterTest : public testing::Test, protected Testing::ShopFixture {
  protected:
    // Scripts the catalogue and the store before a service exists, since constructing the service
    // starts the library and fetches the catalogue.
    ShopScreenPresenterTest() {
        products.Answer(200, ScreenCatalogue);
        // The store knows products by the catalogue's storeProductId, so this is "double", while
        // the product's own id is "double_coins".
        purchases.Store().AddProduct(
            {.Id = "double", .LocalizedPrice = "1 €", .IsoCurrency = "EUR"});
        purchases.Store().AddProduct(
            {.Id = "boosters_3", .LocalizedPrice = "2 €", .IsoCurrency = "EUR"});
    }

    // Presenters made in one test share a single service, so a second one meets a library that has
    // already started. The fakes write to the same journal as well.
    std::unique_ptr<Screen::ShopScreenPresenter> MakePresenter() {
        // Made on first use, once the catalogue is scripted.
        if (!service) {
            service =
                std::make_shared<Infrastructure::PlatformPurchasingService>(platform, account);
        }
        return std::make_unique<Screen::ShopScreenPresenter>(
            screen, account, service, std::make_shared<RecordedLoader>(journal), metrics,
            std::make_shared<Core::Actions::Purchase>(service, refresh, metrics),
            std::make_shared<RecordedDeposit>(journal));
    }

    // Finds a product among those the started library lists, and returns null for an unknown id;
    // Buy checks for that before firing the event.
    IAPProductPtr Listed(const std::string& id) {
        const auto listed =
            Norvale::Testing::RunToEnd(
                host, Platform::Purchases::PlatformServicesExtensions::Purchases(platform)
                          ->GetIapProducts()
                          ->Execute())
                ->Values()
                .at(0);
        for (const auto& product : listed) {
            if (product->Id == id) return product;
        }
        return nullptr;
    }

    // Starts the library and waits for the presenter to initialise its screen.
    std::unique_ptr<Screen::ShopScreenPresenter> Started() {
        auto presenter = MakePresenter();
        // A non-fatal check, because gtest's fatal ones only work in functions returning void.
        EXPECT_TRUE(host.RunUntil([&] { return !journal.steps.empty(); }));
        // Drops the "initialize" step, so that the journals compared later begin with the
        // purchase.
        journal.steps.clear();
        return presenter;
    }

    // Fires the screen's purchase event and runs the host until the journal has at least the given
    // number of steps. That is only a lower bound for waiting; the tests compare the full journal
    // afterwards. A fatal failure here leaves this helper, not the test that called it.
    void Buy(const std::string& id, std::size_t stepsExpected) {
        const auto product = Listed(id);
        ASSERT_NE(product, nullptr) << id;
        screen.iapPurchase.Invoke(product);
        ASSERT_TRUE(host.RunUntil([&] { return journal.steps.size() >= stepsExpected; }));
    }

    std::vector<std::string> Logged() const { return metrics->Lines(); }

    // Must be declared before the screen, which keeps a reference to it: members are constructed
    // in this order and destroyed in reverse.
    Journal journal;
    RecordedScreen screen{journal};
    std::shared_ptr<Infrastructure::PlatformPurchasingService> service;
};

TEST_F(ShopScreenPresenterTest, TheListIsBuiltPerStartAndShownAtEachPresentationOnceBuilt) {
    const auto presenter = MakePresenter();
    ASSERT_TRUE(host.RunUntil([&] { return !journal.steps.empty(); }));
    EXPECT_THAT(journal.steps, testing::ElementsAre("initialize 42"));

    // Presenting the screen too early shows nothing, but the presenter remembers it: when the list
    // reports that it is built, the items appear without another Enable.
    screen.Enable();
    EXPECT_THAT(journal.steps, testing::ElementsAre("initialize 42")) << "not built yet";
    screen.productsInitialized.Invoke();
    EXPECT_THAT(journal.steps, testing::ElementsAre("initialize 42", "show items"));
    screen.Disable();
    // The built list is kept between presentations, so it is shown again without a second
    // "initialize". Each of the two Enable calls also logs one view.
    screen.Enable();
    EXPECT_THAT(journal.steps, testing::ElementsAre("initialize 42", "show items", "show items"));
    EXPECT_THAT(Logged(), testing::ElementsAre("nav_view_shop", "nav_view_shop"));

    // A second presenter over a started library initialises at once; without an id, never.
    auto again = MakePresenter();
    // No frame was run since the presenter was made: the service replays its unit to the new
    // subscriber straight away.
    EXPECT_EQ(journal.steps.back(), "initialize 42");
    again.reset();
    // The unit is still replayed, but the presenter takes the user id from the account, and
    // without one it leaves the screen alone.
    account->id.reset();
    journal.steps.clear();
    const auto signedOut = MakePresenter();
    EXPECT_TRUE(journal.steps.empty());
}

TEST_F(ShopScreenPresenterTest, BoughtCoinsArePaidPerGoodThenThePopupShowsAndThePurchaseIsLogged) {
    const auto presenter = Started();
    // Five steps: spinner on, one deposit for each of the two coin goods (500 and 250, not a sum
    // of 750), the popup and spinner off.
    Buy("double_coins", 5);
    EXPECT_THAT(journal.steps, testing::ElementsAre("spinner on", "deposit 500", "deposit 250",
                                                    "success popup", "spinner off"));
    // The price 1234567.8 is logged with seven significant digits, which gives 1234568.
    EXPECT_THAT(Logged(),
                testing::ElementsAre("mon_buy_coins product_id=double_coins "
                                     "price=1234568 source=shop purchase_completed=true"));
    EXPECT_EQ(metrics->Revenues.size(), 1u);
    EXPECT_EQ(refresh->calls, 1);

    journal.steps.clear();
    // Boosters bring no coins, so there is no deposit and three steps remain. The event's name
    // changes too, from mon_buy_coins to mon_buy_booster.
    Buy("boosters", 3);
    EXPECT_THAT(journal.steps, testing::ElementsAre("spinner on", "success popup", "spinner off"));
    EXPECT_EQ(Logged().back(),
              "mon_buy_booster product_id=boosters price=1.99 source=shop purchase_completed=true");
}

TEST_F(ShopScreenPresenterTest,
       AFailedOrCancelledPurchaseShowsTheErrorAndLogsTheProductsOwnFigures) {
    const auto presenter = Started();
    purchases.Store().FailPurchases(Engine::Purchasing::PurchaseFailureReason::UserCancelled);
    Buy("double_coins", 3);
    // On failure the spinner goes before the popup appears, the reverse of a successful purchase.
    // No coins are deposited.
    EXPECT_THAT(journal.steps, testing::ElementsAre("spinner on", "spinner off", "error popup"));
    // A failed attempt is logged as well, with the same product and price but
    // purchase_completed=false; only the revenue entry is left out.
    EXPECT_THAT(Logged(),
                testing::ElementsAre("mon_buy_coins product_id=double_coins "
                                     "price=1234568 source=shop purchase_completed=false"));
    EXPECT_TRUE(metrics->Revenues.empty());
}

TEST_F(ShopScreenPresenterTest, APurchaseLeftRunningStillPaysWhenTheScreenOrItsPresenterIsGone) {
    auto presenter = Started();
    screen.Enable();
    screen.iapPurchase.Invoke(Listed("double_coins"));
    // Hiding the screen must not cancel a purchase under way: the user may already have paid, so
    // deposits and popup still follow.
    screen.Disable();
    ASSERT_TRUE(host.RunUntil([&] { return journal.steps.size() >= 5; }));
    EXPECT_THAT(journal.steps, testing::ElementsAre("spinner on", "deposit 500", "deposit 250",
                                                    "success popup", "spinner off"));

    journal.steps.clear();
    screen.iapPurchase.Invoke(Listed("double_coins"));
    // With the presenter gone the popup is left out, which makes four steps instead of five.
    // Coins, spinner and log entry still come, so that work must not depend on the presenter being
    // alive.
    presenter.reset();
    ASSERT_TRUE(host.RunUntil([&] { return journal.steps.size() >= 4; }));
    EXPECT_THAT(journal.steps,
                testing::ElementsAre("spinner on", "deposit 500", "deposit 250", "spinner off"));
    EXPECT_EQ(Logged().back(),
              "mon_buy_coins product_id=double_coins price=1234568 source=shop "
              "purchase_completed=true");
}

// Seven significant digits hide the float's rounding noise: 0.99f is really about 0.9900000095 and
// prints as 0.99. Trailing zeros and a bare decimal point are dropped, so 4.0 becomes "4".
// 10000000 would need eight digits and therefore switches to the exponent form "1E+07".
TEST(ShopPriceTextTest, TheGeneralFormatWithSevenDigits) {
    EXPECT_EQ(Core::PriceText(0.99f), "0.99");
    EXPECT_EQ(Core::PriceText(4.0f), "4");
    EXPECT_EQ(Core::PriceText(1234567.8f), "1234568");
    EXPECT_EQ(Core::PriceText(1e7f), "1E+07");
    EXPECT_EQ(Core::PriceText(0.0f), "0");
}

}  // namespace
}  // namespace Norvale::Features::Shop

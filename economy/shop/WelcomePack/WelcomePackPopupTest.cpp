/*
 * Checks the offer at two levels. The first fixture opens the real popup on the navigator and
 * reads its labels, the overlays, the stored flag, the balance and the metrics; the second drives
 * the presenter against a recording view, with a failing catalogue and with failing analytics.
 * Answers arrive asynchronously, so the tests step or run the host before they read a result. The
 * balance starts at 100, so a paid pack shows as 3100 and a failed buy as 100.
 */
#include "app/di/DependencyManager.h"
#include "app/features/firebase/FirebaseInitialization.h"
#include "app/shared/ui/popups/VantaGenericPopup.h"
#include "economy/inventory/Core/Actions/GetInventory.h"
#include "economy/inventory/Core/Services/UserInventoryService.h"
#include "economy/shop/WelcomePack/VantaWelcomePackPopup.h"
#include "economy/shop/WelcomePack/WelcomePackPopupPresenter.h"
#include "economy/shop/WelcomePack/WelcomePackPopupProvider.h"
#include "platform/purchases/PlatformServicesExtensions.h"
#include "platform_if/rx/Sources.h"
#include "progression/metrics/EventTaggerMetrics.h"
#include "testing/AnalyticsSdkRecordings.h"
#include "testing/AppsFlyerRecording.h"
#include "testing/InventoryTestSupport.h"
#include "testing/LoggedErrors.h"
#include "testing/MemoryUserDetailsRepository.h"
#include "testing/ShopSceneTestSupport.h"
#include "toolkit/navigator/EmptyOverlayTransition.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Norvale::Features::Shop {
namespace {

using Application::DependencyManager;
using Application::SharedUI::VantaGenericPopup;
using Platform::Purchases::Domain::PurchasablePtr;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using WelcomePack::VantaWelcomePackPopup;

// A trade and an in-app product both named "welcome_pack"; the trade is listed first.
constexpr const char* TradedFirstCatalogue = R"([
  {"id": "welcome_pack", "name": "", "description": "", "tags": [],
   "items": [{"id": "coin", "quantity": 3000}],
   "paymentMethods": [{"type": "TRADE", "id": "t1", "items": [{"id": "right_answer", "quantity": 2}]}]},
  {"id": "welcome_pack", "name": "", "description": "", "tags": [],
   "items": [{"id": "coin", "quantity": 3000}],
   "paymentMethods": [{"type": "IN_APP_ANDROID", "id": "w1", "storeProductId": "welcome_1", "price": 19.99}]}])";

// Adds the steps of opening, buying and waiting to the shop scene. GoogleTest builds a new fixture
// for each test, so closeCallbacks starts at 0 every time.
class WelcomePackPopupTest : public ::testing::Test, protected Testing::ShopSceneFixture {
  protected:
    // Opens the offer as the widget does, and lets the catalogue arrive.
    std::shared_ptr<VantaWelcomePackPopup> OpenOffer() {
        // Each opening binds a callback to the same counter, so a test that opens the offer twice
        // adds up both.
        auto popup = WelcomePack::WelcomePackPopupProvider::View([this] { ++closeCallbacks; });
        navigator->PushOverlayView(
            popup, std::static_pointer_cast<::ViewNavigator::Domain::IOverlayTransition>(
                       std::make_shared<::ViewNavigator::Domain::EmptyOverlayTransition>()));
        // The presenter takes the products on the main thread's scheduler. Without this step the
        // tests would read the labels before Show() or look for a close that has not happened yet.
        host.Step();
        return popup;
    }

    void Buy(const VantaWelcomePackPopup& popup) {
        // Emptied so that the journal holds this purchase alone and AwaitTheResult() cannot stop
        // at an earlier "spinner off".
        journal.clear();
        // A fatal assertion in a helper leaves only the helper; the test itself goes on and fails
        // at its later checks.
        ASSERT_TRUE(popup.GetParts().PurchaseButton->Click());
    }
    // Call Buy() first. The spinner's end serves as the mark because it closes a failed purchase
    // as well as a paid one, so the same wait fits both outcomes.
    void AwaitTheResult() {
        ASSERT_TRUE(
            host.RunUntil([&] { return !journal.empty() && journal.back() == "spinner off"; }));
    }

    // Null when the top view is of another type, so callers assert on it before they touch its
    // texts.
    std::shared_ptr<VantaGenericPopup> TopResultPopup() const {
        return std::dynamic_pointer_cast<VantaGenericPopup>(navigator->CurrentView());
    }

    static std::string Text(const std::shared_ptr<UI::RichText>& label) { return label->Text(); }

    int closeCallbacks = 0;
};

TEST_F(WelcomePackPopupTest, ShowsTheOfferWithTheStorePriceAndCountsTheWindowDown) {
    StartLibrary();
    // Has to come before the offer opens: with no start stored, GetTimeLeft() has nothing to give
    // and the presenter never sets the time label.
    stored->StartCountdownForFirstTime();
    const auto popup = OpenOffer();
    const auto& parts = popup->GetParts();
    // The presenter passes 25, 3000 and "$20"; the "x" and the "Before " are added by the popup.
    // The price is shown just as the store localised it.
    EXPECT_EQ(Text(parts.BoosterCountText), "x25");
    EXPECT_EQ(Text(parts.CoinsCountText), "x3000");
    EXPECT_EQ(Text(parts.OldPriceText), "Before $20");
    EXPECT_EQ(Text(parts.PriceText), "19,99 €");
    // A little of the 48 hours has already passed at this reading, so the text is "1d 23h" and not
    // two full days.
    EXPECT_EQ(Text(parts.TimeLeftText), "1d 23h");

    // One frame of 47 hours leaves just under 1 hour of the 48, hence "59m 59s". A further 59
    // minutes leave just under 1 minute, hence "0m 59s".
    host.Loop().RunFrames(1, std::chrono::hours(47));
    EXPECT_EQ(Text(parts.TimeLeftText), "59m 59s");
    host.Loop().RunFrames(1, std::chrono::minutes(59));
    EXPECT_EQ(Text(parts.TimeLeftText), "0m 59s");
}

TEST_F(WelcomePackPopupTest, WithoutTheWelcomePackTheOfferClosesAndRunsTheCallback) {
    // This catalogue holds no "welcome_pack", so the search runs to its end and the presenter
    // closes the popup by itself.
    products.Answer(200, Testing::CoinCatalogue);
    StartLibrary();
    OpenOffer();
    EXPECT_THAT(Overlays(), IsEmpty());
    EXPECT_EQ(closeCallbacks, 1);
    EXPECT_EQ(navigator->Views().size(), 1u) << "the dashboard stays";
}

TEST_F(WelcomePackPopupTest, AWelcomePackListedFirstAsATradeClosesTheOfferToo) {
    // The search stops at the trade, and the in-app entry behind it is never considered, although
    // it could be sold.
    products.Answer(200, TradedFirstCatalogue);
    StartLibrary();
    OpenOffer();
    EXPECT_THAT(Overlays(), IsEmpty());
    EXPECT_EQ(closeCallbacks, 1);
}

TEST_F(WelcomePackPopupTest, ABuyPaysMarksLogsThenShowsSuccessWhoseAcceptClosesTheOffer) {
    StartLibrary();
    const auto popup = OpenOffer();
    Buy(*popup);
    AwaitTheResult();
    // The coins are paid (and their movement logged) before the flag; the purchase is logged
    // after it.
    EXPECT_THAT(journal,
                ElementsAre("spinner on", "bought, balance 3100, 1 events", "spinner off"));
    // The journal line is written when the flag is set: 100 + 3000 = 3100 coins, with 1 event
    // logged so far, the one for the coins. The purchase event below is therefore the second.
    EXPECT_TRUE(stored->GetPurchased());
    EXPECT_THAT(metrics->Lines(),
                ElementsAre(::testing::StartsWith("ecn_coins_earned"),
                            "mon_buy_welcome_pack product_id=welcome_pack price=19.99 "
                            "source=welcome_pack purchase_completed=true"));
    // The presenter logs only an event, so this single revenue entry comes from elsewhere in the
    // purchase chain.
    EXPECT_THAT(metrics->Revenues, SizeIs(1));

    const auto success = TopResultPopup();
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->TitleText()->Text(), "Done");
    EXPECT_EQ(success->DescriptionText()->Text(), "Enjoy");
    // Accepting runs the presenter's dismiss callback, which closes the offer as well. The step
    // lets both popups go before the overlays are read.
    success->AcceptButton()->Click();
    host.Step();
    EXPECT_THAT(Overlays(), IsEmpty());
    EXPECT_EQ(closeCallbacks, 1);
}

TEST_F(WelcomePackPopupTest, AFailedOrCancelledBuyShowsTheErrorAndStoresNothing) {
    StartLibrary();
    const auto popup = OpenOffer();
    // Armed before the click, so that the coming purchase meets it.
    purchases.Store().FailPurchases(Engine::Purchasing::PurchaseFailureReason::UserCancelled);
    Buy(*popup);
    AwaitTheResult();
    // No "bought" line stands between the spinner's two entries, since the error path never
    // reaches SetPurchased().
    EXPECT_THAT(journal, ElementsAre("spinner on", "spinner off"));
    EXPECT_FALSE(stored->GetPurchased());
    EXPECT_EQ(coins->Execute(), 100);
    EXPECT_THAT(metrics->Lines(), IsEmpty());

    const auto error = TopResultPopup();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->TitleText()->Text(), "Error");
    // The error popup is given no callback, so accepting it removes that popup alone and the
    // player can try again.
    error->AcceptButton()->Click();
    host.Step();
    EXPECT_THAT(Overlays(), ElementsAre(popup)) << "the offer stays open";
    EXPECT_EQ(closeCallbacks, 0);
}

TEST_F(WelcomePackPopupTest, TheCloseButtonDismissesTheOfferAndRunsTheCallback) {
    StartLibrary();
    const auto popup = OpenOffer();
    ASSERT_TRUE(popup->GetParts().CloseButton->Click());
    EXPECT_THAT(Overlays(), IsEmpty());
    EXPECT_EQ(closeCallbacks, 1);
}

TEST_F(WelcomePackPopupTest,
       AnOfferClosedBeforeTheResultStillPaysOnceAndItsAcceptDismissesNoOther) {
    StartLibrary();
    const auto popup = OpenOffer();
    Buy(*popup);
    // Closing disables the popup and clears the showing's own work. The running purchase is not
    // part of that work, so its result still arrives.
    ASSERT_TRUE(popup->GetParts().CloseButton->Click());
    EXPECT_EQ(closeCallbacks, 1);
    // The player moves on to another popup while the store and the back-end finish.
    const auto other = scene.World()
                           .CreateUIObject("Other")
                           ->AddComponent<::ViewNavigator::Infrastructure::Behaviours::VantaView>();
    // Gives the late success popup a view to lie over, and gives a mistaken dismissal something to
    // remove.
    navigator->PushOverlayView(other);
    AwaitTheResult();
    EXPECT_THAT(journal,
                ElementsAre("spinner on", "bought, balance 3100, 1 events", "spinner off"));
    EXPECT_TRUE(stored->GetPurchased());
    EXPECT_THAT(metrics->Names(), ElementsAre("ecn_coins_earned", "mon_buy_welcome_pack"));

    const auto success = TopResultPopup();
    ASSERT_NE(success, nullptr);
    // Accepting calls Close() on an offer that is no longer shown. Nothing is dismissed for it,
    // yet the close callback runs again: 1 from the close button plus 1 from here makes 2.
    success->AcceptButton()->Click();
    host.Step();
    EXPECT_THAT(Overlays(), ElementsAre(other)) << "only the success popup went";
    EXPECT_EQ(closeCallbacks, 2);

    // Shown again, the offer pays nothing more.
    navigator->DismissView();
    // Opening again runs only the lookup; a payment needs a new buy click or a result handled
    // twice.
    OpenOffer();
    // Time for a repeated result to land, so that the unchanged balance and event count below mean
    // something.
    host.RunFor(std::chrono::milliseconds(50));
    EXPECT_EQ(coins->Execute(), 3100);
    EXPECT_THAT(metrics->Names(), SizeIs(2));
    EXPECT_THAT(host.UnhandledErrors(), IsEmpty());
}

// What the presenter made the popup do.
class RecordedPopup final : public WelcomePack::WelcomePackPopup {
  public:
    Scene::Event<>& OnPurchase() override { return purchase; }
    void Show(std::int32_t boosters, std::int32_t coins, const std::string& oldPrice,
              const std::string& currentPrice) override {
        // Joins the figures into one line, so a test can compare the order of calls and their
        // arguments together.
        calls.push_back("show " + std::to_string(boosters) + " " + std::to_string(coins) + " " +
                        oldPrice + " " + currentPrice);
    }
    void SetTime(const std::string& timeLeft) override { calls.push_back("time " + timeLeft); }
    // The dismiss callback is dropped, so in these tests "close" can only come from a lookup that
    // found no product.
    void ShowPurchaseSuccessPopup(std::function<void()>) override { calls.push_back("success"); }
    void ShowPurchaseErrorPopup() override { calls.push_back("error"); }
    void Close() override { calls.push_back("close"); }
    // Raises the enabled event by hand, which starts Present() without a navigator or a scene
    // object.
    void Enable() { RaiseEnabled(); }

    Scene::Event<> purchase;
    std::vector<std::string> calls;
};

// The error comes through the observable on subscription and is not thrown from Execute(), so it
// takes the path of a failed request.
class FailingCatalogue final : public Platform::Purchases::Actions::GetProducts {
  public:
    Reactive::Observable<std::vector<PurchasablePtr>> Execute() override {
        return Reactive::Throw<std::vector<PurchasablePtr>>(
            std::make_exception_ptr(std::runtime_error("catalogue unavailable")));
    }
};

class WelcomePackPopupPresenterTest : public ::testing::Test, protected Testing::ShopSceneFixture {
  protected:
    // Over the shop's purchasing service when `purchasing` is given, else over none at all.
    std::shared_ptr<WelcomePack::WelcomePackPopupPresenter> MakePresenter(
        std::shared_ptr<Platform::Purchases::Actions::GetProducts> getProducts,
        std::shared_ptr<Metrics::MetricsService> metricsService,
        std::shared_ptr<Core::Services::PurchasingService> purchasing = nullptr) {
        // std::make_shared is needed here: without an owning shared pointer weak_from_this() would
        // be empty and no result would reach the view. The same metrics service goes to the
        // purchase action and to the presenter, so a failing one affects both.
        return std::make_shared<WelcomePack::WelcomePackPopupPresenter>(
            view, std::move(getProducts),
            std::make_shared<Core::Actions::Purchase>(std::move(purchasing), refresh,
                                                      metricsService),
            coins, DependencyManager::Resolve<WelcomePack::WelcomePackRepository>(),
            DependencyManager::Resolve<Application::CountDown>(), metricsService,
            DependencyManager::Resolve<Application::SharedUI::LoaderView>());
    }

    // A member of the fixture, so it outlives the presenter a test holds locally, which keeps only
    // a reference to it.
    RecordedPopup view;
};

TEST_F(WelcomePackPopupPresenterTest, AFailedCatalogueReachesTheHostsSinkAndTheLabelsStay) {
    // Kept in a local because the presenter's destructor removes its listeners; a discarded one
    // would not react to Enable().
    const auto presenter = MakePresenter(std::make_shared<FailingCatalogue>(), metrics);
    view.Enable();
    host.Step();
    // A failed request is not an empty catalogue: the product handler never runs, so there is no
    // "close" either.
    EXPECT_THAT(view.calls, IsEmpty());
    EXPECT_THAT(host.UnhandledErrors(), ElementsAre(::testing::HasSubstr("catalogue unavailable")));
}

TEST_F(WelcomePackPopupPresenterTest, AFailingAnalyticsSinkStillLeavesThePackPaidAndBought) {
    System::ScopedInstall<Firebase::FirebaseInitialization::State> keepFirebase{
        Firebase::FirebaseInitialization::Slot()};
    Norvale::Testing::AmplitudeRecording amplitude;
    Norvale::Testing::BrazeRecording braze;
    Norvale::Testing::AppsFlyerRecording appsFlyer;
    // Event and revenue calls are made to fail separately, so that neither kind of logging gets
    // through this sink.
    amplitude.Sdk().FailWith("LogEvent", std::make_exception_ptr(std::runtime_error("offline")));
    amplitude.Sdk().FailWith("LogRevenue", std::make_exception_ptr(std::runtime_error("offline")));
    const auto account = std::make_shared<Norvale::Testing::MemoryUserDetailsRepository>();
    account->Set(Application::UserDetails(Application::UserId(42), "Racer42",
                                          Functional::Maybe::Nothing, "sid=1"));
    const auto inventory = std::make_shared<Inventory::Core::Services::UserInventoryService>(
        std::make_shared<Inventory::Testing::ScriptedInventoryGateway>(),
        std::make_shared<Inventory::Infrastructure::VantaLocalInventoryRepository>(
            DependencyManager::Resolve<Application::UserLocalStorage>(),
            DependencyManager::Resolve<Application::UserIdProvider>()),
        DependencyManager::Resolve<Application::ApplicationEventBus>());
    // Takes the place of the fixture's metrics recorder, so the sink's failure passes through the
    // real metrics code before it can reach the purchase.
    const auto analytics = std::make_shared<Metrics::EventTaggerMetrics>(
        account, DependencyManager::Resolve<Application::LocalStorage>(),
        std::make_shared<Inventory::Core::Actions::GetInventory>(inventory), coins);

    StartLibrary();
    const auto presenter = MakePresenter(
        Platform::Purchases::PlatformServicesExtensions::Purchases(platform)->GetProducts(),
        analytics, DependencyManager::Resolve<Core::Services::PurchasingService>());
    view.Enable();
    ASSERT_TRUE(host.RunUntil([&] { return !view.calls.empty(); }));
    // No "time" entry follows, because this test never starts the window.
    EXPECT_THAT(view.calls, ElementsAre("show 25 3000 $20 19,99 €"));

    std::vector<std::string> errors;
    errors = Norvale::Testing::ErrorsLoggedDuring([&] {
        view.purchase.Invoke();
        // The second call is the outcome, after "show". An assertion that fails here leaves only
        // the lambda, so the calls are compared once more below.
        ASSERT_TRUE(host.RunUntil([&] { return view.calls.size() == 2; }));
    });
    // The presenter asks for the success popup only after its LogEvent() call has returned, so
    // "success" shows that the sink's failure did not break the chain.
    EXPECT_THAT(view.calls, ElementsAre("show 25 3000 $20 19,99 €", "success"));
    EXPECT_TRUE(stored->GetPurchased());
    EXPECT_EQ(coins->Execute(), 3100);
    // The failure is found in the error log and not among the host's unhandled errors: it was
    // caught and reported along the way.
    EXPECT_THAT(errors, ::testing::Contains(::testing::HasSubstr("offline")));
    EXPECT_THAT(host.UnhandledErrors(), IsEmpty());
}

}  // namespace
}  // namespace Norvale::Features::Shop

// The garage's presenter against a recording screen over the real garage services: when the garage
// opens, the card order, the draw with its popups and events, the delayed refresh, equipping, and
// the garage tab's badge.

#include "app/features/Feature.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "economy/customization/Presentation/CustomizationScreenPresenter.h"
#include "economy/customization/Providers/CustomizationScreenProvider.h"
#include "economy/customization/VantaDelivery/VantaCustomizationTabBarBadgeHandler.h"
#include "host/scene/SceneHost.h"
#include "platform_if/runtime/FalseWarnings.h"
#include "testing/FixedUserProvider.h"
#include "testing/GarageTestSupport.h"
#include "testing/RecordingMetricsService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Customization {
namespace {

using Application::DependencyManager;
using Presentation::CardItemView;
using Presentation::CardState;
using Presentation::CarProgress;
using Presentation::CustomizationScreenPresenter;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Turns the presenter's calls into lines of text, so one ElementsAre checks their order and
// arguments together. It also keeps the latest cards and popup callbacks, which lets a test play
// the part of the player.
class RecordingScreen final : public Presentation::CustomizationScreen {
  public:
    Scene::Event<>& OnPurchase() override { return onPurchase; }
    Scene::Event<Presentation::CarConfigPtr>& OnCardClick() override { return onCardClick; }
    void ShowScreen(bool isAvailable) override {
        calls.push_back(isAvailable ? "ShowScreen(open)" : "ShowScreen(locked)");
    }
    void ShowCarList(const std::vector<CardItemView>& shown) override {
        calls.push_back("ShowCarList");
        // Replaces the previous list, so cards holds what the player would see now. The recorded
        // line carries no card details; tests read those through Cards().
        cards = shown;
    }
    void UpdatePlayerCar(const Application::User& user) override {
        calls.push_back("UpdatePlayerCar(" + user.DisplayName() + ")");
    }
    void SetBuyPrice(std::int64_t price) override {
        calls.push_back("SetBuyPrice(" + std::to_string(price) + ")");
    }
    void SetBuyEnabled(bool canBuy) override {
        calls.push_back(canBuy ? "SetBuyEnabled(true)" : "SetBuyEnabled(false)");
    }
    void ShowPurchasedCar(Core::Domain::CarId carId, std::function<void()> onEquip,
                          std::function<void()> onDismiss) override {
        calls.push_back("ShowPurchasedCar(" + Core::Domain::ToString(carId) + ")");
        // The callbacks are kept but not run, so the popup stays open until a test calls equip or
        // dismiss. A later popup replaces both.
        equip = std::move(onEquip);
        dismiss = std::move(onDismiss);
    }
    void ShowPurchasedCarPart(const Core::Domain::Purchase& purchase, std::function<void()> onEquip,
                              std::function<void()> onDismiss) override {
        calls.push_back("ShowPurchasedCarPart(" + Core::Domain::ToString(purchase.CarId()) + " " +
                        std::to_string(purchase.TotalPartsOwned()) + "/" +
                        std::to_string(purchase.TotalPartsNeeded()) + ")");
        equip = std::move(onEquip);
        dismiss = std::move(onDismiss);
    }
    // Enable and Disable raise the base screen's own events, standing in for the screen being
    // opened and left.
    void Enable() { RaiseEnabled(); }
    void Disable() { RaiseDisabled(); }
    // Compares whole lines, so a call recorded with an argument has to be given with it, as in
    // "SetBuyPrice(300)".
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    Scene::Event<> onPurchase;
    Scene::Event<Presentation::CarConfigPtr> onCardClick;
    std::vector<std::string> calls;
    std::vector<CardItemView> cards;
    std::function<void()> equip;
    std::function<void()> dismiss;
};

class CustomizationScreenPresenterTest : public Testing::GarageFixture {
  protected:
    // Registers the recorder and the user before Open builds a presenter. The name Ada is what
    // later appears in "UpdatePlayerCar(Ada)".
    CustomizationScreenPresenterTest() {
        DependencyManager::RegisterInstance<Metrics::MetricsService>(metrics);
        DependencyManager::RegisterInstance<Application::UserProvider>(
            std::make_shared<Norvale::Testing::FixedUserProvider>(
                Application::User(Application::UserId(42), Functional::Maybe::Nothing, "Ada")));
    }
    // The garage of `cars` and a presenter over the recording screen, built as the screen does.
    void Open(const std::vector<Testing::GarageCar>& cars) {
        Garage(cars);
        presenter = Providers::CustomizationScreenProvider::Presenter(screen, configs);
    }
    // Writes a card as car, state number, league and, when present, progress, as in "Duck 0 Wood
    // 0/5". In the expectations below, 0 is for sale, 1 owned, 2 in use, 4 locked by league and 5
    // won but never equipped.
    std::vector<std::string> Cards() const {
        std::vector<std::string> shown;
        for (const CardItemView& card : screen.cards) {
            std::string line = Core::Domain::ToString(card.CarId) + " " +
                               std::to_string(static_cast<int>(card.CardState)) + " " +
                               Leagues::Core::Domain::ToString(card.MinimumLeagueForCard);
            if (card.CarProgress.HasValue()) {
                // False at -O3: see FalseWarnings.h.
                NORVALE_FALSE_GCC_CONCAT_WARNINGS_BEGIN
                line += " " + std::to_string(card.CarProgress.Value().Current) + "/" +
                        std::to_string(card.CarProgress.Value().Total);
                NORVALE_FALSE_GCC_CONCAT_WARNINGS_END
            }
            shown.push_back(line);
        }
        return shown;
    }
    void SetMatches(int count) { R<Core::Services::MatchesCounterService>()->ForceCounter(count); }
    // Returns the object the configurations hold, not a copy, cast to the pointer type that
    // onCardClick carries. The id must be configured, because the value is read without a check.
    std::shared_ptr<Presentation::CarConfigPtr::element_type> Config(CarId id) const {
        return std::const_pointer_cast<Presentation::CarConfigPtr::element_type>(
            configs->GetCarConfig(id).Value());
    }

    Host::ScopedSceneHost host;
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    RecordingScreen screen;
    // Declared after host and screen, so it is destroyed before them, while the things it works
    // with still exist.
    std::unique_ptr<CustomizationScreenPresenter> presenter;
};

TEST_F(CustomizationScreenPresenterTest,
       TheGarageOpensAfterTwoMatchesADrawWithinReachOrAnEarlierDraw) {
    Open({{CarId::Duck}});
    int shown = 0;
    const auto subscription =
        Bus()->Get(Application::CustomizationScreenShownEvent::Topic).Subscribe([&](auto) {
            ++shown;
        });
    // Every way in is just missed: 199 coins against a first price of 200, one match out of two,
    // and no earlier draw. The locked garage gets neither list nor price, yet the visit is still
    // logged and the shown event published.
    wallet->balance = 199;
    SetMatches(1);
    screen.Enable();
    EXPECT_THAT(screen.calls, ElementsAre("ShowScreen(locked)"));
    EXPECT_THAT(metrics->Names(), ElementsAre("nav_view_customization"));
    EXPECT_EQ(shown, 1);

    struct Case {
        const char* why;
        int matches;
        std::int64_t coins;
        int purchases;
    };
    // Each case meets one condition and leaves the other two unmet, so a broken condition cannot
    // hide behind another.
    for (const Case& c : {Case{"two matches", 2, 0, 0}, Case{"coins for a draw", 0, 200, 0},
                          Case{"an earlier draw", 0, 0, 1}}) {
        SCOPED_TRACE(c.why);
        SetMatches(c.matches);
        wallet->balance = c.coins;
        // Sets the purchase counter directly in storage. One earlier draw moves the price to the
        // second table entry, 300.
        R<Application::UserLocalStorage>()->SetInt("PurchasesAmountKey", c.purchases);
        // Drops the lines of the previous case, so the expectation covers this Enable alone.
        screen.calls.clear();
        screen.Enable();
        const std::string price = c.purchases == 0 ? "200" : "300";
        EXPECT_THAT(screen.calls,
                    ElementsAre("ShowCarList", "ShowScreen(open)", "UpdatePlayerCar(Ada)",
                                "SetBuyPrice(" + price + ")",
                                c.coins >= 200 ? "SetBuyEnabled(true)" : "SetBuyEnabled(false)"));
    }
    // The handler holds a reference to the local shown, so the subscription must end before the
    // test returns.
    subscription->Dispose();
}

TEST_F(CustomizationScreenPresenterTest, CardsComeOwnedFirstThenForSaleThenLeagueLocked) {
    // With leagues on, the player is in Wood, so Tank, which asks for Silver, shows as
    // league-locked instead of for sale.
    toggles->on.insert(FeatureChecker::Domain::Feature::Leagues);
    Open({{CarId::Rocket},
          {CarId::Tank, true, LeagueId::Silver},
          {CarId::Duck},
          {CarId::Pirate, false},
          {CarId::Coral, false}});
    R<Core::Actions::UnlockCar>()->Execute(CarId::Rocket);
    // Coral is not for sale either, but owning it keeps it in the list, while the unowned Pirate
    // is left out.
    R<Core::Actions::UnlockCar>()->Execute(CarId::Coral);
    presenter->UpdateCarList();
    // Scores 10319, 10317, 10314, 5316 and 19 + 1000 + 200 - 11; Pirate is not for sale.
    EXPECT_THAT(Cards(), ElementsAre("Classic 2 Wood", "Rocket 1 Wood", "Coral 1 Wood",
                                     "Duck 0 Wood", "Tank 4 Silver"));
    // Cards run from the highest score to the lowest: the league-locked Tank, at 1208, falls
    // behind Duck, which is for sale at 5316.
    EXPECT_EQ(CustomizationScreenPresenter::ScoreForCard(screen.cards.back()), 1208);
    EXPECT_EQ(CustomizationScreenPresenter::ScoreForCard(screen.cards.front()), 10319);
}

TEST_F(CustomizationScreenPresenterTest, WithPartsOnEveryCardCarriesItsProgress) {
    toggles->on.insert(FeatureChecker::Domain::Feature::CarsParts);
    Open({{CarId::Tank}, {CarId::Duck}});
    // Progress is the stored count over the car's total, here 7 of 75. It says nothing about
    // ownership: Classic is in use and still reads 0/1.
    R<Core::Services::UserCarParts>()->SetPartsFor(CarId::Tank, 7);
    presenter->UpdateCarList();
    EXPECT_THAT(Cards(), ElementsAre("Classic 2 Wood 0/1", "Duck 0 Wood 0/5", "Tank 0 Wood 7/75"));
}

TEST_F(CustomizationScreenPresenterTest, AWholeCarWonAndDismissedShowsAsJustWonUntilEquipped) {
    Open({{CarId::Duck}});
    // Duck is the sole candidate, so the draw is certain. It costs 200 and leaves 800, enough for
    // the next price of 300; buying is switched off because no car is left, not for lack of coins.
    wallet->balance = 1000;
    screen.Enable();
    screen.calls.clear();
    screen.onPurchase.Invoke();
    EXPECT_THAT(screen.calls,
                ElementsAre("ShowPurchasedCar(Duck)", "SetBuyPrice(300)", "SetBuyEnabled(false)"));
    screen.dismiss();
    EXPECT_THAT(metrics->Lines(),
                ElementsAre("nav_view_customization", "cus_click_buy amount=200 type=car",
                            "cus_new_card card_id=Duck equipped=false"));
    // One frame of 3 seconds is enough for the delayed refresh, which then shows the dismissed
    // Duck in state 5.
    host.RunFrames(1, 3.0f);
    EXPECT_THAT(Cards(), ElementsAre("Classic 2 Wood", "Duck 5 Wood"));

    // A click on a card in use or not owned does nothing; on the owned one it equips it.
    screen.onCardClick.Invoke(Config(CarId::Classic));
    EXPECT_EQ(StateOf(CarId::Classic), CarPurchaseState::InUse);
    screen.onCardClick.Invoke(Config(CarId::Duck));
    EXPECT_EQ(StateOf(CarId::Duck), CarPurchaseState::InUse);
    // Classic stays in front although Duck is now in use, so equipping a car does not move it up
    // the list.
    EXPECT_THAT(Cards(), ElementsAre("Classic 1 Wood", "Duck 2 Wood"));
    // Classic is now owned but not in use, so the click that did nothing before equips it. Duck
    // drops to state 1, not back to 5: once equipped, a car no longer counts as just won.
    screen.onCardClick.Invoke(Config(CarId::Classic));
    EXPECT_THAT(Cards(), ElementsAre("Classic 2 Wood", "Duck 1 Wood"));
}

TEST_F(CustomizationScreenPresenterTest, EachPopupOutcomeLogsItsOwnNewCardEvent) {
    struct Case {
        const char* name;
        bool parts;
        int ownedBefore;
        bool equip;
        // With parts on, part_count includes the part just won, so 1 owned before gives 2. An
        // incomplete car whose popup is dismissed logs no equipped field at all.
        const char* event;
        // The state after a fresh list update. Choosing equip on the first of two parts leaves the
        // car locked, because it is not complete yet.
        CardState state;
    };
    // Glamorous needs two parts.
    const Case cases[] = {
        {"car equipped", false, 0, true, "cus_new_card card_id=Glamorous equipped=true",
         CardState::PurchasedNotEquipped},
        {"car dismissed", false, 0, false, "cus_new_card card_id=Glamorous equipped=false",
         CardState::PurchasedNeverEquipped},
        {"part equipped", true, 0, true,
         "cus_new_card card_id=Glamorous part_count=1 equipped=true", CardState::LockedPurchasable},
        {"part dismissed", true, 0, false, "cus_new_card card_id=Glamorous part_count=1",
         CardState::LockedPurchasable},
        {"last part dismissed", true, 1, false,
         "cus_new_card card_id=Glamorous part_count=2 equipped=false",
         CardState::PurchasedNeverEquipped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets up the whole garage again, and registering the same types twice in one
        // registry throws, so each gets a registry of its own.
        Application::ScopedDependencyRegistry registry;
        Testing::RegisterAccountStorageAndBus(account_);
        DependencyManager::RegisterInstance<Metrics::MetricsService>(metrics);
        DependencyManager::RegisterInstance<Application::UserProvider>(
            std::make_shared<Norvale::Testing::FixedUserProvider>());
        // Clears the car list, part counts and purchase counter left by the case before, so each
        // draw again starts at the first price.
        Storage()->DeleteAll();
        toggles->on.clear();
        if (c.parts) toggles->on.insert(FeatureChecker::Domain::Feature::CarsParts);
        // A new recorder starts with no events, so the last line checked below comes from this
        // case.
        metrics = std::make_shared<Norvale::Testing::RecordingMetricsService>();
        DependencyManager::RegisterInstance<Metrics::MetricsService>(metrics);
        // Drops the old presenter before a new one is built on the same screen, so one purchase is
        // not handled by two presenters.
        presenter.reset();
        Open({{CarId::Glamorous}});
        R<Core::Services::UserCarParts>()->SetPartsFor(CarId::Glamorous, c.ownedBefore);
        wallet->balance = 1000;
        screen.onPurchase.Invoke();
        // The screen is shared by the cases and its calls are not cleared, so the refresh is
        // measured as a difference, starting after the draw and before the popup is answered.
        const int listsBefore = screen.Count("ShowCarList");
        (c.equip ? screen.equip : screen.dismiss)();
        EXPECT_EQ(metrics->Lines().back(), c.event);
        // A dismissed part refreshes the list at once.
        EXPECT_EQ(screen.Count("ShowCarList") - listsBefore, c.parts && !c.equip ? 1 : 0);
        // Updates the list directly instead of waiting out the delayed refresh.
        presenter->UpdateCarList();
        // Stops the test if the size is wrong, because the next lines read cards[1]. The two cards
        // are Classic and Glamorous.
        ASSERT_EQ(screen.cards.size(), 2u);
        EXPECT_EQ(screen.cards[1].CarId, CarId::Glamorous);
        EXPECT_EQ(screen.cards[1].CardState, c.state);
        // Releases the presenter while this case's registry is still in scope.
        presenter.reset();
    }
}

TEST_F(CustomizationScreenPresenterTest, LeavingTheScreenCancelsTheRefreshAfterADraw) {
    // Two cars for sale let the second draw succeed whichever one the first draw took; 1000 coins
    // cover 200 and then 300.
    Open({{CarId::Duck}, {CarId::Pirate}});
    wallet->balance = 1000;
    screen.Enable();
    screen.onPurchase.Invoke();
    const int lists = screen.Count("ShowCarList");
    // Stops half a second short of the 3-second refresh. The two frames after Disable bring the
    // time to 4.5 seconds, so a refresh that was still pending would show up in the count.
    host.RunFrames(1, 2.5f);
    screen.Disable();
    host.RunFrames(2, 1.0f);
    EXPECT_EQ(screen.Count("ShowCarList"), lists);

    screen.Enable();
    screen.onPurchase.Invoke();
    const int again = screen.Count("ShowCarList");
    host.RunFrames(1, 3.0f);
    // Exactly one more list: the new draw has its own refresh, and the cancelled one does not come
    // back when the screen is opened again.
    EXPECT_EQ(screen.Count("ShowCarList"), again + 1);
}

class GarageBadgeTest : public CustomizationScreenPresenterTest {
  protected:
    // Builds the tab by hand with its badge hidden, so a visible badge must come from the handler.
    // The handler is added last, once the button and the badge it works with are in place.
    void WithTab() {
        auto object = host.World().CreateObject("GarageTab");
        tab = object->AddComponent<::ViewNavigator::Domain::TabBarButton>();
        tab->Badge = host.World().CreateObject("Badge");
        tab->Badge->SetActive(false);
        object->AddComponent<VantaDelivery::VantaCustomizationTabBarBadgeHandler>();
    }
    bool Badge() const { return tab->Badge->ActiveSelf(); }
    void Publish(const char* topic) { Bus()->Publish(topic, nullptr); }

    std::shared_ptr<::ViewNavigator::Domain::TabBarButton> tab;
};

TEST_F(GarageBadgeTest, ANewAffordablePriceShowsTheBadgeUntilTheGarageHasShownIt) {
    Open({{CarId::Duck}, {CarId::Pirate}});
    WithTab();
    // One earlier draw puts the price at 300, which 500 coins cover, so there is an offer the
    // garage has not shown yet.
    R<Application::UserLocalStorage>()->SetInt("PurchasesAmountKey", 1);
    wallet->balance = 500;
    Publish(Application::DashboardPopulatedEvent::Topic);
    EXPECT_TRUE(Badge());

    screen.Enable();  // the garage records 300 and checks again
    EXPECT_EQ(R<Application::UserLocalStorage>()->GetInt("LastCarValueOffer", 0), 300);
    EXPECT_FALSE(Badge());
    // The price is still affordable, but it equals the recorded 300, so another check brings no
    // badge.
    Publish(Application::DashboardPopulatedEvent::Topic);
    EXPECT_FALSE(Badge());

    // A draw raises the price: a new offer once the player can afford it.
    screen.onPurchase.Invoke();
    // The draw took 300 of the 500 coins and moved the price to the third entry, 500.
    EXPECT_FALSE(Badge()) << "200 coins left for a 500 draw";
    wallet->balance = 600;
    // A coin deposit starts a check as well as the dashboard does. 600 coins now cover the new
    // price of 500.
    Publish("CoinsDepositedEvent");
    EXPECT_TRUE(Badge());
}

TEST_F(GarageBadgeTest, ALeagueChangeShowsTheBadgeForOneCheck) {
    Open({{CarId::Duck}});
    WithTab();
    // The first check finds the player in the default league, so nothing has changed and the badge
    // stays hidden.
    Publish(Application::DashboardPopulatedEvent::Topic);
    EXPECT_FALSE(Badge()) << "Wood, as stored by default";
    leagues->PromotePlayer();
    Publish(Application::DashboardPopulatedEvent::Topic);
    EXPECT_TRUE(Badge());
    // No further promotion took place, so the second check hides the badge again, and by then
    // Silver is the stored league.
    Publish(Application::DashboardPopulatedEvent::Topic);
    EXPECT_FALSE(Badge());
    EXPECT_EQ(R<Application::UserLocalStorage>()->GetString("LastLeagueCustomizationBadge", ""),
              "Silver");

    // A text this client did not write counts as no league at all.
    R<Application::UserLocalStorage>()->SetString("LastLeagueCustomizationBadge", "Plastic");
    Publish(Application::DashboardPopulatedEvent::Topic);
    EXPECT_TRUE(Badge());
}

}  // namespace
}  // namespace Norvale::Features::Customization

// The garage's scene components over the shipped car configurations and league table: the card
// list with its placeholders, the cards' looks by parts and league, the progress bar, the buy
// button, the screen's locked state, and the two draw popups driven by their animators.

#include "app/features/Feature.h"
#include "economy/customization/Core/Domain/UserCarEquippedEvent.h"
#include "economy/customization/Providers/CustomizationScreenProvider.h"
#include "economy/customization/VantaDelivery/CardViewProvider.h"
#include "economy/customization/VantaDelivery/CustomizationTemplates.h"
#include "economy/customization/VantaDelivery/ProgressBar.h"
#include "economy/customization/VantaDelivery/VantaCarCard.h"
#include "economy/customization/VantaDelivery/VantaCustomizationScreen.h"
#include "economy/customization/VantaDelivery/VantaNewCarPartPopup.h"
#include "economy/customization/VantaDelivery/VantaNewCardPopup.h"
#include "game/carrace/VantaUICarView.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/World.h"
#include "testing/GarageSceneTestSupport.h"
#include "testing/NavigatorTestSupport.h"
#include "toolkit/navigator/EmptyOverlayTransition.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Customization::VantaDelivery {
namespace {

using Core::Domain::CarId;
using Core::Domain::Purchase;
using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;
using Leagues::Core::Domain::LeagueId;
using Presentation::CardItemView;
using Presentation::CardState;
using Presentation::CarProgress;
using ::testing::Each;
using ::testing::ElementsAre;

// Names in child order, leaving out children that were destroyed but are still listed by the
// transform. Without that filter a replaced card could be counted beside its successor.
std::vector<std::string> ChildNames(const Scene::GameObject& parent) {
    std::vector<std::string> names;
    for (const auto* child : parent.Transform().Children()) {
        if (Scene::IsAlive(child->GameObject().shared_from_this())) {
            names.push_back(child->GameObject().Name());
        }
    }
    return names;
}

// Fields that are not set here keep their defaults, so a test names just what its case depends on.
CardItemView Item(CarId car, CardState state, LeagueId league = LeagueId::Wood) {
    CardItemView item;
    item.CarId = car;
    item.CardState = state;
    item.MinimumLeagueForCard = league;
    return item;
}

// Adds short cuts to the shared garage scene. The host, the navigator and the configuration tables
// come from the base fixture.
class CustomizationViewsTest : public Testing::GarageSceneFixture {
  protected:
    // The default template has its league block switched on, which the tests of league text and
    // tint look at.
    std::shared_ptr<VantaCarCard> Card(const char* templateName = LockedPurchasableCardTemplate) {
        return host.World().Instantiate<VantaCarCard>(templateName);
    }
    // Value() presumes that the car has a configuration; the tests pass cars from the shipped set.
    Presentation::CarConfigPtr Config(CarId id) { return cars->GetCarConfig(id).Value(); }
    // Reads the expected colour from the same table the card uses, so a new tint in the
    // configuration does not break the tests.
    Scene::Color TintOf(LeagueId league) {
        return leagueTable->GetLeagueConfig(league).Value().Tint();
    }
    std::shared_ptr<::ViewNavigator::Domain::View> Top() { return navigator->CurrentView(); }
    // The empty transition leaves no animation between the push and the popup being on top.
    void PushOverlay(
        const std::shared_ptr<::ViewNavigator::Infrastructure::Behaviours::VantaView>& popup) {
        navigator->PushOverlayView(
            popup, std::static_pointer_cast<::ViewNavigator::Domain::IOverlayTransition>(
                       std::make_shared<::ViewNavigator::Domain::EmptyOverlayTransition>()));
    }
};

// Calls ShowCarList twice to show that it replaces the list: an empty list gives 5 placeholders,
// and 5 cards then give 5 + 5 = 10 children, not 15 with the first placeholders left over.
TEST_F(CustomizationViewsTest, TheListIsItsCardsByStateThenExactlyFivePlaceholders) {
    const auto screen = ShowGarage();
    screen->ShowCarList({});
    // One frame passes before the children are counted, so that a destroyed card is really gone.
    host.RunFrames(1, 0.01f);
    EXPECT_THAT(ChildNames(*screen->carListContainer),
                ElementsAre(ComingSoonCardTemplate, ComingSoonCardTemplate, ComingSoonCardTemplate,
                            ComingSoonCardTemplate, ComingSoonCardTemplate));

    screen->ShowCarList({Item(CarId::Classic, CardState::InUse),
                         Item(CarId::Rocket, CardState::PurchasedNeverEquipped),
                         Item(CarId::Duck, CardState::PurchasedNotEquipped),
                         Item(CarId::Glamorous, CardState::LockedPurchasable),
                         Item(CarId::F1, CardState::LeagueLocked, LeagueId::Genius)});
    host.RunFrames(1, 0.01f);
    const auto names = ChildNames(*screen->carListContainer);
    // Must be an ASSERT: with fewer than five names, begin() + 5 below would run past the end.
    ASSERT_EQ(names.size(), 10u);
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 5),
                ElementsAre(InUseCardTemplate, PurchasedNeverEquippedCardTemplate,
                            PurchasedNotEquippedCardTemplate, LockedPurchasableCardTemplate,
                            LeagueLockedCardTemplate));
    EXPECT_THAT(std::vector(names.begin() + 5, names.end()), Each(ComingSoonCardTemplate));
    // The placeholders were never shown: they keep the template's look and report no car.
    const auto* placeholder = screen->carListContainer->Transform().Children()[9];
    EXPECT_EQ(placeholder->GameObject().GetComponent<VantaCarCard>()->CurrentConfig(), nullptr);
    EXPECT_EQ(placeholder->GameObject().GetComponent<VantaCarCard>()->carName->Text(), "?");
}

// Clicks a real card and then a placeholder. Only the first may reach the listener, which
// dereferences the configuration it is given and could not take a placeholder's null one.
TEST_F(CustomizationViewsTest, ACardClickIsTheScreensCardClickWithItsCar) {
    const auto screen = ShowGarage();
    std::vector<CarId> clicked;
    const auto listening = screen->OnCardClick().AddListener(
        [&](const Presentation::CarConfigPtr& car) { clicked.push_back(car->CarId()); });
    screen->ShowCarList({Item(CarId::Duck, CardState::LockedPurchasable)});
    // Child 0 is the Duck card; child 1, clicked next, is the first placeholder.
    screen->carListContainer->Transform()
        .Children()[0]
        ->GameObject()
        .GetComponent<VantaCarCard>()
        ->touchArea->Click();
    screen->carListContainer->Transform()
        .Children()[1]
        ->GameObject()
        .GetComponent<VantaCarCard>()
        ->touchArea->Click();
    // Ends the listening while the vector its lambda refers to is still in scope.
    listening->Dispose();
    EXPECT_THAT(clicked, ElementsAre(CarId::Duck));
}

// The six states number 0 to 5, so 6 is the first value without a template. The second half shows
// that a valid state yields a card built from the template of that state.
TEST_F(CustomizationViewsTest, AStateOutsideTheSixIsOutOfRange) {
    auto container = host.World().CreateUIObject("Cards");
    const CardViewProvider provider = *CarCardTemplates();
    EXPECT_THROW(provider.Provide(Item(CarId::Duck, static_cast<CardState>(6)), *container),
                 System::ArgumentOutOfRangeException);
    EXPECT_EQ(provider.Provide(Item(CarId::Duck, CardState::LeagueLocked), *container)
                  ->GameObject()
                  ->Name(),
              LeagueLockedCardTemplate);
}

// Glamorous is purchasable from Wood and owned by opponents.
TEST_F(CustomizationViewsTest, ACardLooksByItsPartsAndLeague) {
    // One row is one call of Show with the look it must lead to. When tinted is false the block
    // has to keep the colour its template gave it.
    struct Case {
        const char* what;
        Maybe<CarProgress> progress;
        LeagueId league;
        std::string preview;
        std::string leagueText;
        bool tinted;
        std::string barText;
        bool barShown;
    };
    const std::string shown = "Cars/Previews/Glamorous";
    const std::string hidden = "Cars/Previews/GlamorousHidden";
    // With a league to show, the picture is hidden at 0 of 50 parts and revealed from the first
    // part on. A complete car drops the league text and tint. Without progress the bar disappears
    // and the picture is hidden; with a league outside the table the picture is shown even at 0
    // parts, and the bar stays.
    const Case cases[] = {
        {"no part", ToMaybe(CarProgress{0, 50}), LeagueId::Silver, hidden, "Silver", true, "0/50",
         true},
        {"one part", ToMaybe(CarProgress{1, 50}), LeagueId::Silver, shown, "Silver", true, "1/50",
         true},
        {"every part", ToMaybe(CarProgress{50, 50}), LeagueId::Silver, shown, "", false, "50/50",
         true},
        {"car parts off", Nothing, LeagueId::Wood, hidden, "Wood", true, "", false},
        {"a league outside the table", ToMaybe(CarProgress{0, 50}), LeagueId::None, shown, "",
         false, "0/50", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new card for each row, so that no text or tint is carried over from the row before.
        const auto card = Card();
        // Read before Show, which may replace it with the league's tint.
        const Scene::Color templateColor = card->leagueBlockBackground->Color();
        card->Show(Config(CarId::Glamorous), {}, c.league, c.progress);
        EXPECT_EQ(card->carName->Text(), "Glamorous");
        EXPECT_TRUE(card->carName->GameObject()->ActiveSelf());
        EXPECT_EQ(card->carPreview->Sprite(), c.preview);
        EXPECT_EQ(card->leagueBlockText->Text(), c.leagueText);
        EXPECT_EQ(card->leagueBlockBackground->Color(),
                  c.tinted ? TintOf(c.league) : templateColor);
        EXPECT_EQ(card->progressBar->text->Text(), c.barText);
        EXPECT_EQ(card->progressBar->GameObject()->ActiveSelf(), c.barShown);
    }
}

TEST_F(CustomizationViewsTest, ACarThatIsNotDrawnShowsOnlyItsNameAndPicture) {
    // Classic is not purchasable and never owned by opponents.
    const auto card = Card(InUseCardTemplate);
    // Progress and league are passed on purpose: the card must ignore both for such a car, so the
    // texts stay empty instead of reading "0/1" and "Wood".
    card->Show(Config(CarId::Classic), {}, LeagueId::Wood, ToMaybe(CarProgress{0, 1}));
    EXPECT_EQ(card->carName->Text(), "Classic");
    EXPECT_EQ(card->carPreview->Sprite(), "Cars/Previews/Classic");
    EXPECT_EQ(card->leagueBlockText->Text(), "");
    EXPECT_EQ(card->progressBar->text->Text(), "");
}

// Covers three ways an animation stops: it reaches its end, another one replaces it, or its bar is
// destroyed. The callbacks add 1, 10, 100 and 1000, so the digits of the sum tell which of them
// ran.
TEST_F(CustomizationViewsTest, TheBarShowsTheFloorOfItsTweenAndANewAnimationOrItsEndStopsTheOld) {
    const auto bar = Card()->progressBar;
    bar->SetProgress(1, 4);
    EXPECT_EQ(bar->text->Text(), "1/4");
    EXPECT_FLOAT_EQ(bar->progress->FillAmount(), 0.25f);

    int ended = 0;
    // From 1 to 3 of 4 parts in 2 s. After 1.5 s the value is 1 + 2 * 1.5 / 2 = 2.5: the text
    // shows the floor, 2, while the fill shows the exact 2.5 / 4.
    bar->AnimateProgress(1, 3, 4, 2.0f, [&] { ++ended; });
    Run(1.5f);
    EXPECT_EQ(bar->text->Text(), "2/4");
    // The tolerance allows for time advancing in whole frames.
    EXPECT_NEAR(bar->progress->FillAmount(), 2.5f / 4, 0.01f);
    // 2.1 s in total, just past the end, where text and fill must be exact again.
    Run(0.6f);
    EXPECT_EQ(bar->text->Text(), "3/4");
    EXPECT_FLOAT_EQ(bar->progress->FillAmount(), 0.75f);
    EXPECT_EQ(ended, 1);

    bar->AnimateProgress(0, 4, 4, 1.0f, [&] { ended += 10; });
    Run(0.5f);
    // Replaces the previous animation halfway, so its callback is dropped and the 10 is never
    // added. It also runs downwards, from 4 to 3.
    bar->AnimateProgress(4, 3, 4, 1.0f, [&] { ended += 100; });
    Run(1.1f);
    EXPECT_EQ(bar->text->Text(), "3/4");
    EXPECT_EQ(ended, 101);

    bar->AnimateProgress(3, 4, 4, 1.0f, [&] { ended += 1000; });
    // Destroying the bar's object in mid-animation must silence the callback too: the sum stays at
    // 101.
    host.World().Destroy(*bar->GameObject());
    Run(1.1f);
    EXPECT_EQ(ended, 101);
}

TEST_F(CustomizationViewsTest, TheBuyButtonShowsPlainDigitsAndGreysOutWhileNoDrawIsPossible) {
    // Set before the garage is shown; with the fixture's default wallet the garage opens locked.
    wallet->balance = 100000;
    const auto screen = ShowGarage();
    const auto& buy = *screen->buyButton;
    screen->SetBuyPrice(23000);
    EXPECT_EQ(buy.priceText->Text(), "23000");
    // Larger than 32 bits can hold, so this catches a narrowed price as well as digit grouping.
    screen->SetBuyPrice(1234567890123);
    EXPECT_EQ(buy.priceText->Text(), "1234567890123");

    screen->SetBuyEnabled(false);
    EXPECT_FALSE(buy.button->IsInteractable());
    // Compares with the applier's own material instead of a fixed name. The check for a non-empty
    // material below gives this meaning, since two empty strings would match as well.
    EXPECT_EQ(buy.button->GameObject()->GetComponent<UI::Image>()->Material(),
              buy.materialApplier->Material());
    EXPECT_FALSE(buy.materialApplier->Material().empty());
    screen->SetBuyEnabled(true);
    EXPECT_TRUE(buy.button->IsInteractable());
    EXPECT_EQ(buy.button->GameObject()->GetComponent<UI::Image>()->Material(), "");
}

// The wallet is left at the fixture's default here; that alone makes the difference to the open
// garage in the next test.
TEST_F(CustomizationViewsTest, ANewPlayerSeesTheLockedGarageWithoutItsBuyButton) {
    const auto screen = ShowGarage();
    EXPECT_TRUE(screen->animator->GetBool(VantaCustomizationScreen::LockedFlag));
    EXPECT_FALSE(screen->buyButton->GameObject()->ActiveSelf());
    EXPECT_THAT(metrics->Names(), ElementsAre("nav_view_customization"));
    // The flag is set as soon as the screen is shown, but the animator changes state only when a
    // frame runs.
    host.RunFrames(1, 0.01f);
    EXPECT_EQ(screen->animator->GetCurrentStateInfo().name, "Locked");
}

TEST_F(CustomizationViewsTest, AnOpenGarageShowsThePlayersCarTheCardsAndThePrice) {
    wallet->balance = 100000;
    const auto screen = ShowGarage();
    EXPECT_FALSE(screen->animator->GetBool(VantaCustomizationScreen::LockedFlag));
    EXPECT_TRUE(screen->buyButton->GameObject()->ActiveSelf());
    EXPECT_EQ(screen->buyButton->priceText->Text(), "200");
    EXPECT_TRUE(screen->buyButton->button->IsInteractable());
    // The cast ties the preview to the view that the fixture's callback adds, and a car instance
    // shows that the player's car was really placed in it.
    EXPECT_NE(
        std::dynamic_pointer_cast<Gameplay::CarRace::VantaUICarView>(screen->uiCar)->CarInstance(),
        nullptr);
    // Lets a frame pass before the cards are counted: 18 + 1 cars and five placeholders make 24.
    host.RunFrames(1, 0.01f);
    const auto names = ChildNames(*screen->carListContainer);
    // The 18 purchasable cars and Classic in use, then the placeholders.
    ASSERT_EQ(names.size(), 19u + VantaCustomizationScreen::ComingSoonCardCount);
    // The car in use leads the list.
    EXPECT_EQ(names.front(), InUseCardTemplate);
}

TEST_F(CustomizationViewsTest, BackDismissesTheScreenFromItsNavigator) {
    ::Norvale::Testing::Journal journal;
    // A root view goes in first, so that dismissing the garage leaves something to come back to.
    Start(host.World().CreateUIObject("Root")->AddComponent<::Norvale::Testing::TracedView>(
        journal, "Root"));
    const auto screen =
        host.World().Instantiate<VantaCustomizationScreen>(CustomizationScreenTemplate);
    navigator->PushView(screen);
    EXPECT_EQ(Top(), screen);
    screen->backButton->Click();
    EXPECT_NE(Top(), screen);
    EXPECT_EQ(Top()->GameObject()->Name(), "Root");
}

// Follows one popup through equip, the closing animation and a second draw. The order is proved by
// counting: the equipped event must arrive while the number of metrics is still what it was before
// the click.
TEST_F(CustomizationViewsTest, EquipGoesThroughTheCardClickBeforeOnEquipAndCloseWaitsForItsState) {
    wallet->balance = 100000;
    const auto screen = ShowGarage();
    std::vector<std::string> order;
    // Notes how many metrics had been recorded at the moment the event arrived, which turns the
    // order of two separate channels into one string to compare.
    const auto equipped = Bus()->Get<Core::Domain::UserCarEquippedEvent>().Subscribe(
        [&](const Core::Domain::UserCarEquippedEvent& e) {
            order.push_back("equipped " + Core::Domain::ToString(e.CarId) + " after " +
                            std::to_string(metrics->Events().size()) + " events");
        });
    screen->buyButton->button->Click();
    const auto popup = std::dynamic_pointer_cast<VantaNewCardPopup>(Top());
    ASSERT_NE(popup, nullptr);
    // Taken after the draw, so that the draw's own metrics are not counted against the equip
    // click.
    const std::size_t before = metrics->Events().size();
    Run(0.6f);  // the opening has played

    popup->equipButton->Click();
    equipped->Dispose();
    ASSERT_EQ(order.size(), 1u);
    EXPECT_NE(order[0].find(" after " + std::to_string(before) + " events"), std::string::npos);
    // rfind with position 0 matches only at the start of the line, so this tests for a prefix.
    EXPECT_EQ(metrics->Lines().back().rfind("cus_new_card card_id=", 0), 0u);
    EXPECT_NE(metrics->Lines().back().find("equipped=true"), std::string::npos);
    // The trigger is set, but no frame has run, so the animator is still idling.
    EXPECT_EQ(popup->animator->GetCurrentStateInfo().name, "NewCard_Idle");

    // A second press while closing does nothing.
    popup->closeButton->Click();
    // One metric from the equip click and none from the close click that followed it.
    EXPECT_EQ(metrics->Events().size(), before + 1);
    // The closing state lasts 0.3 s. At 0.2 s the popup is still on top; at 0.4 s, after the next
    // step, it has left.
    Run(0.2f);
    EXPECT_EQ(popup->animator->GetCurrentStateInfo().name, VantaNewCardPopup::CloseState);
    EXPECT_EQ(Top(), popup);
    Run(0.2f);
    EXPECT_EQ(Top(), screen);
    // Switched off, not destroyed, which lets the next draw show the same object.
    EXPECT_FALSE(popup->GameObject()->ActiveSelf());

    // Cached: the next draw shows the same popup, opening again.
    screen->buyButton->button->Click();
    EXPECT_EQ(Top(), popup);
    EXPECT_EQ(popup->animator->GetCurrentStateInfo().name, "NewCard_Open");
    popup->closeButton->Click();
    // Close was pressed during the opening, and 0.5 s covers the 0.3 s of closing, so the opening
    // need not finish first.
    Run(0.5f);
    EXPECT_EQ(Top(), screen);
    EXPECT_NE(metrics->Lines().back().find("equipped=false"), std::string::npos);
}

// Opens part popups directly over a garage, without a draw, and records which of their two
// handlers ran.
class PartPopupTest : public CustomizationViewsTest {
  protected:
    // Runs in the constructor, which GoogleTest calls before SetUp, so the base fixture has to be
    // usable by the time its own constructor is done.
    PartPopupTest() {
        const auto screen = ShowGarage();
        garage = screen;
    }
    // The purchase reads as car, parts needed, parts owned before this draw: (Glamorous, 2, 1)
    // opens at "1/2" and fills to "2/2". The result is null if the provider returns another kind
    // of view.
    std::shared_ptr<VantaNewCarPartPopup> Open(const Purchase& purchase) {
        auto view = Providers::PopupProvider::ViewParts(
            purchase, Config(purchase.CarId()), [this] { calls.push_back("equip"); },
            [this] { calls.push_back("close"); });
        PushOverlay(view);
        return std::dynamic_pointer_cast<VantaNewCarPartPopup>(view);
    }

    // The view expected on top again after a popup has closed.
    std::shared_ptr<VantaCustomizationScreen> garage;
    // Grows over a whole test, so a later check lists the earlier calls as well.
    std::vector<std::string> calls;
};

// Walks along the timeline: the event comes at 0.8 s, then one part fills over 2 s, so the bar is
// complete at about 2.8 s and only then is equip unlocked.
TEST_F(PartPopupTest, TheOpeningEventFillsTheBarAndUnlocksEquipWhenTheCarIsComplete) {
    const auto popup = Open(Purchase(CarId::Glamorous, 2, 1));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->progressBar->text->Text(), "1/2");
    EXPECT_EQ(popup->carName->Text(), "Glamorous");
    // Stops at 0.75 s, just short of the event; the next step, to 0.85 s, passes it and the skip
    // button goes away.
    Run(PartPopupProgressEventSeconds - 0.05f);
    EXPECT_TRUE(popup->skipAnimationButton->GameObject()->ActiveSelf());
    Run(0.1f);  // the event
    EXPECT_FALSE(popup->skipAnimationButton->GameObject()->ActiveSelf());
    Run(1.0f);
    EXPECT_EQ(popup->progressBar->text->Text(), "1/2");
    // About 1.05 s into the 2 s fill the value is near 1.5 of 2 parts, so the fill is about 0.75
    // while the text, being a floor, still says 1.
    EXPECT_NEAR(popup->progressBar->progress->FillAmount(), 0.75f, 0.02f);
    EXPECT_EQ(popup->animator->TriggerSetCount(VantaNewCarPartPopup::UnlockEquipTrigger), 0);
    Run(1.1f);
    EXPECT_EQ(popup->progressBar->text->Text(), "2/2");
    EXPECT_EQ(popup->animator->TriggerSetCount(VantaNewCarPartPopup::UnlockEquipTrigger), 1);
    // An opening that plays to its end moves on by itself; "finish" belongs to the skip button.
    EXPECT_EQ(popup->animator->TriggerSetCount(VantaNewCarPartPopup::FinishTrigger), 0);
}

TEST_F(PartPopupTest, APartThatLeavesTheCarIncompleteNeverUnlocksEquip) {
    const auto popup = Open(Purchase(CarId::Duck, 5, 1));
    // Longer than the 2.8 s that opening and fill take, so an unlock that was coming would have
    // happened.
    Run(4.0f);
    EXPECT_EQ(popup->progressBar->text->Text(), "2/5");
    EXPECT_EQ(popup->animator->TriggerSetCount(VantaNewCarPartPopup::UnlockEquipTrigger), 0);
}

TEST_F(PartPopupTest, SkipBeforeTheOpeningEndsJumpsToTheEnd) {
    const auto popup = Open(Purchase(CarId::Glamorous, 2, 1));
    Run(0.1f);
    popup->skipAnimationButton->Click();
    // Checked without running a frame: the click itself sets the bar to its end value.
    EXPECT_EQ(popup->progressBar->text->Text(), "2/2");
    EXPECT_FLOAT_EQ(popup->progressBar->progress->FillAmount(), 1.0f);
    EXPECT_FALSE(popup->skipAnimationButton->GameObject()->ActiveSelf());
    EXPECT_EQ(popup->animator->TriggerSetCount(VantaNewCarPartPopup::FinishTrigger), 1);
    // Set on skipping as well, since 2 of 2 parts complete the car; the count must still be 1
    // after the wait below, or the fill has run a second time.
    EXPECT_EQ(popup->animator->TriggerSetCount(VantaNewCarPartPopup::UnlockEquipTrigger), 1);
    // The opening was cut short: its event never comes, so the bar stays where it is.
    Run(3.0f);
    EXPECT_EQ(popup->progressBar->text->Text(), "2/2");
    EXPECT_EQ(popup->animator->TriggerSetCount(VantaNewCarPartPopup::UnlockEquipTrigger), 1);
    // Both triggers were set by one click, and the animator still has to end in the unlocked
    // state.
    EXPECT_EQ(popup->animator->GetCurrentStateInfo().name, "NewCarPart_Unlocked");
}

TEST_F(PartPopupTest, CloseLocksEveryButtonRunsItsHandlerAndDestroysThePopup) {
    const auto popup = Open(Purchase(CarId::Glamorous, 2, 1));
    // Past the end of the fill, so the close is tested on a popup at rest.
    Run(3.0f);
    popup->closeButton->Click();
    EXPECT_THAT(calls, ElementsAre("close"));
    // The buttons are locked in the same click that closes, so a second press before the popup is
    // destroyed cannot run a handler again.
    EXPECT_FALSE(popup->equipButton->IsInteractable());
    EXPECT_FALSE(popup->closeButton->IsInteractable());
    EXPECT_FALSE(popup->skipAnimationButton->IsInteractable());
    EXPECT_EQ(Top(), garage);
    // The popup leaves the navigator at once, but its object is destroyed with the next frame.
    host.RunFrames(1, 0.01f);
    // The test still holds a pointer, so the memory remains; IsAlive asks whether the scene object
    // does.
    EXPECT_FALSE(Scene::IsAlive(popup));

    const auto next = Open(Purchase(CarId::Glamorous, 2, 0));
    // This popup is not cached. The comparison is sound because the old pointer is still held, so
    // its address cannot have been reused.
    EXPECT_NE(next, popup);
    EXPECT_EQ(next->progressBar->text->Text(), "0/2");
    // Pressed during the opening, with the car incomplete: the handler runs all the same, so the
    // unlock is a matter of animation and not a guard on the button.
    next->equipButton->Click();
    EXPECT_THAT(calls, ElementsAre("close", "equip"));
    EXPECT_EQ(Top(), garage);
}

TEST_F(CustomizationViewsTest, TheGaragesPartEquipGoesThroughTheCardClickFirst) {
    // Must be on before the garage is shown and the draw is made; with it the draw opens the part
    // popup instead of the new card popup.
    toggles->on = {FeatureChecker::Domain::Feature::CarsParts};
    wallet->balance = 100000;
    // Every car but one part short of complete, so that any draw completes its car.
    for (const auto& car : R<Core::Actions::GetCarStates>()->Execute()) {
        // A car that needs 5 parts gets 4, so whichever car the draw picks, its popup ends at a
        // complete bar and unlocks equip.
        GiveParts(car.CarId(),
                  R<Core::Services::CarPartsConfigurations>()->GetTotalPartFor(car.CarId()) - 1);
    }
    const auto screen = ShowGarage();
    screen->buyButton->button->Click();
    const auto popup = std::dynamic_pointer_cast<VantaNewCarPartPopup>(Top());
    ASSERT_NE(popup, nullptr);
    // Covers the 0.8 s before the event and the 2 s fill, with time to spare.
    Run(3.5f);
    EXPECT_EQ(popup->animator->TriggerSetCount(VantaNewCarPartPopup::UnlockEquipTrigger), 1);
    std::vector<std::string> order;
    const auto equipped = Bus()->Get<Core::Domain::UserCarEquippedEvent>().Subscribe(
        [&](const Core::Domain::UserCarEquippedEvent&) {
            order.push_back("equipped after " + std::to_string(metrics->Events().size()));
        });
    // Read just before the click: the equipped event has to see this same count, which puts it
    // ahead of the metric that the click records last.
    const std::size_t before = metrics->Events().size();
    popup->equipButton->Click();
    equipped->Dispose();
    EXPECT_THAT(order, ElementsAre("equipped after " + std::to_string(before)));
    EXPECT_NE(metrics->Lines().back().find("equipped=true"), std::string::npos);
}

}  // namespace
}  // namespace Norvale::Features::Customization::VantaDelivery

/*
 * Plays the waiting room as an overlay above a race screen and checks names, triggers, sounds, log
 * lines and the navigator's views at chosen moments. Tests show the room with ShowRoom, feed it by
 * publishing on the bus and move time with Run or Advance, often stopping 10 ms before and after a
 * deadline. The room is cached, so its trigger counts keep growing across showings, as do the
 * recorded sounds and metrics. Views, the race service and the bus write to one journal, which
 * makes their order comparable.
 */
#include "app/di/DependencyManager.h"
#include "app/shared/account/UserProvider.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/ui/TemplateParts.h"
#include "game/race/Core/Services/GameplayService.h"
#include "game/room/RoomScreenProvider.h"
#include "game/room/VantaRoomScreen.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/LayoutGroup.h"
#include "platform_if/ui/RawImage.h"
#include "testing/CarRaceTestSupport.h"
#include "testing/LoggedErrors.h"
#include "testing/NavigatorTestSupport.h"
#include "testing/RecordingMetricsService.h"
#include "testing/RoomTestSupport.h"
#include "testing/ScopedWallClock.h"
#include "testing/ScreenAssets.h"
#include "testing/ShippedAvatars.h"
#include "toolkit/navigator/TabBar.h"
#include "toolkit/navigator/TabBarButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Room {
namespace {

using Application::DependencyManager;
using Gameplay::Core::Domain::Player;
using Gameplay::Core::Domain::Events::CountdownEvent;
using Gameplay::Core::Domain::Events::DisconnectEvent;
using Gameplay::Core::Domain::Events::RoomStatusEvent;
using Norvale::Testing::CarRace::Racer;
using Package::ViewNavigator::Domain::Navigator;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The room over a race screen on the application's navigator, with the real race service over a
// gateway that only records (testing/RoomTestSupport.h), on the virtual clock. The device clock
// follows the virtual one.
class RoomScreenTest : public Norvale::Testing::CarRace::CarRaceFixture {
  protected:
    // The race view is made the root and navigation started before any test pushes the room, so
    // dismissing the overlay has a screen to return to. The player is user 42, "Me".
    RoomScreenTest() {
        DependencyManager::RegisterInstance<Application::UserProvider>(
            std::make_shared<Norvale::Testing::FixedUserProvider>(Racer(42, "Me")));
        DependencyManager::RegisterInstance<Metrics::MetricsService>(metrics);
        Norvale::Testing::Room::RegisterRoom(World(), journal);
        RegisterHomeScreen();
        race = World().CreateUIObject("Race")->AddComponent<Norvale::Testing::TracedView>(journal,
                                                                                          "Race");
        // Transitions are off, so the tests' deadlines contain no animation time of the navigator.
        navigator = Navigator::WithRootView(race).Animated(false).Build();
        navigator->StartNavigation();
        DependencyManager::RegisterInstance<Navigator>(navigator);
        // Writes into the same journal as the race service, which lets the back button's test
        // compare the two entries by index.
        returns = Bus()->Get(Application::ReturnToHomeEvent::Topic).Subscribe([this](auto&&) {
            journal.push_back("ReturnToHome");
        });
        // Drops what starting the navigation wrote, so a test begins with an empty journal.
        journal.clear();
    }
    // The bus listener captures this fixture and is ended first. One more frame of a full second
    // then lets work that is still due run, so its errors fail the test as well.
    ~RoomScreenTest() override {
        returns->Dispose();
        host.RunFrames(1, 1.0f);
        EXPECT_THAT(host.UnhandledErrors(), IsEmpty());
    }

    // A home screen of one plain tab, as the back button's restart needs one.
    void RegisterHomeScreen() {
        // Templates are factories that run when a screen is instantiated, so the journal gets its
        // "Home" entries from a tab made later, during the restart.
        World().RegisterTemplate("HomeTab", [this](Scene::World& world) {
            auto root = world.CreateUIObject("HomeTab");
            root->AddComponent<Norvale::Testing::TracedView>(journal, "Home");
            return root;
        });
        // Supplies the button's parts by hand: animator, dock button, badge and badge text.
        World().RegisterTemplate("HomeTabButton", [](Scene::World& world) {
            auto root = world.CreateUIObject("HomeTabButton");
            auto button = root->AddComponent<::ViewNavigator::Domain::TabBarButton>();
            button->Animator = root->AddComponent<Animation::Animator>();
            button->DockNavButton = root->AddComponent<UI::Button>();
            button->Badge = Application::SharedUI::CreateChild(world, "Badge", *root);
            button->BadgeText = button->Badge->AddComponent<UI::Label>();
            return root;
        });
        World().RegisterTemplate("HomeScreen", [](Scene::World& world) {
            auto root = world.CreateUIObject("HomeScreen");
            auto tabs = root->AddComponent<::ViewNavigator::Domain::TabBar>();
            tabs->viewContainer = Application::SharedUI::CreateChild(world, "Tabs", *root);
            tabs->tabBarButtonsContainer =
                Application::SharedUI::CreateChild(world, "Buttons", *root);
            tabs->tabBarButtonsContainer->AddComponent<UI::HorizontalLayoutGroup>();
            // Views and buttons are named by the template names registered above, one button for
            // the one tab; the names have to match exactly.
            tabs->tabViews = {"HomeTab"};
            tabs->tabBarButtonTemplates = {"HomeTabButton"};
            return root;
        });
    }

    // Gives the same object at each call within a test, so a second call is a second showing and
    // not a new room.
    std::shared_ptr<VantaRoomScreen> ShowRoom() {
        auto room = std::dynamic_pointer_cast<VantaRoomScreen>(RoomScreenProvider::View());
        navigator->PushOverlayView(room);
        return room;
    }
    // Compares with the topmost view, so it tells whether the overlay is still up, not whether it
    // exists.
    bool Shown(const std::shared_ptr<VantaRoomScreen>& room) const {
        return navigator->Views().back() == room;
    }
    static bool BackShown(const VantaRoomScreen& room) {
        return room.backButton->GameObject()->ActiveSelf();
    }
    // The player comes first and the opponents follow in slot order, so index 1 is opponent slot
    // 0.
    static std::vector<std::string> Names(const VantaRoomScreen& room) {
        std::vector<std::string> names{room.playerItem->playerName->Text()};
        for (const auto& item : room.opponentItems) names.push_back(item->playerName->Text());
        return names;
    }
    // Same order as Names. The counts are totals since the room was made, so a test with more than
    // one showing compares them with earlier ones.
    static std::vector<int> Triggers(const VantaRoomScreen& room, const char* trigger) {
        std::vector<int> counts{room.playerItem->animator->TriggerSetCount(trigger)};
        for (const auto& item : room.opponentItems)
            counts.push_back(item->animator->TriggerSetCount(trigger));
        return counts;
    }
    // Sends the users in the given order and does not add the player, so a test can leave the
    // player out or list them twice.
    void Publish(const std::vector<Application::User>& users) {
        RoomStatusEvent status;
        for (const auto& user : users) status.Players.push_back(Player{user, 0});
        Bus()->Publish(RoomStatusEvent::Topic, status);
    }
    void Countdown() { Bus()->Publish(CountdownEvent::Topic, CountdownEvent{3000, 0}); }
    // Moves the virtual clock in whole milliseconds, where the deadlines are checked more finely
    // than a frame.
    void Advance(std::chrono::milliseconds time) { host.Loop().AdvanceTime(time); }

    Norvale::Testing::ScreenAssets screens;
    // A fixed starting moment keeps the logged waiting times independent of the machine's own
    // clock.
    Norvale::Testing::ScopedWallClock wallClock{Norvale::Testing::UtcDate(2026, 6, 1, 10, 0, 0)};
    Norvale::Testing::Journal journal;
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    std::shared_ptr<Norvale::Testing::TracedView> race;
    std::shared_ptr<Navigator> navigator;
    Reactive::DisposablePtr returns;
};

TEST_F(RoomScreenTest, TheShowSoundPlaysAfterEightTenthsAndTheBackButtonAfterTwelveSeconds) {
    const auto room = ShowRoom();
    ASSERT_NE(room->showSound, nullptr);
    EXPECT_FALSE(BackShown(*room));
    EXPECT_THAT(Names(*room), ElementsAre("Me", "...", "...", "...", "...", "..."));
    // The checks stand at 0.79 s, 0.81 s, 11.99 s and 12.01 s, 10 ms on either side of the 0.8 s
    // and 12 s deadlines.
    Run(0.79f);
    EXPECT_THAT(sounds->played, IsEmpty());
    Run(0.02f);
    ASSERT_EQ(sounds->played.size(), 1u);
    EXPECT_EQ(sounds->played[0].AudioClip(), room->showSound);
    Run(11.18f);
    EXPECT_FALSE(BackShown(*room));
    Run(0.02f);
    EXPECT_TRUE(BackShown(*room));
    // Still one sound after 12 s: the show sound does not repeat during a showing.
    EXPECT_EQ(sounds->played.size(), 1u);
}

// The countdown's moment decides whether the back button shows before the dismissal. The second
// case shows the cached room a second time: the wait counts from the new appearance.
TEST_F(RoomScreenTest, ACountdownLogsTheWaitThenDismissesTheRoomOneSecondLater) {
    struct Case {
        std::chrono::milliseconds countdownAt;
        std::string time;
        bool backShownBeforeDismissal;
    };
    // The first dismissal falls at 9342 ms, before the back button is due at 12000 ms, and the
    // second at 12500 ms, after it.
    for (const Case& test : {Case{std::chrono::milliseconds(8342), "8342", false},
                             Case{std::chrono::milliseconds(11500), "11500", true}}) {
        // The metrics service keeps the lines of the earlier case, so the comparison below starts
        // after them.
        const auto logged = metrics->Lines().size();
        const auto room = ShowRoom();
        const auto startRaces = Triggers(*room, VantaRoomPlayerItemView::StartRaceTrigger);
        Advance(test.countdownAt);
        Countdown();
        const auto lines = metrics->Lines();
        EXPECT_THAT(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(logged),
                                             lines.end()),
                    ElementsAre("gpy_room_match time=" + test.time, "gpy_countdown"));
        // Covers all six slots, including those no opponent has filled: the start animation does
        // not depend on a name.
        for (std::size_t slot = 0; slot < startRaces.size(); ++slot) {
            EXPECT_EQ(Triggers(*room, VantaRoomPlayerItemView::StartRaceTrigger)[slot],
                      startRaces[slot] + 1);
        }
        // Still 10 ms short of the dismissal. In the second case the clock is at 12490 ms, so the
        // back button has already appeared.
        Advance(std::chrono::milliseconds(990));
        EXPECT_EQ(BackShown(*room), test.backShownBeforeDismissal);
        EXPECT_TRUE(Shown(room));
        Advance(std::chrono::milliseconds(20));
        EXPECT_FALSE(Shown(room));
        EXPECT_EQ(navigator->CurrentView(), race);
        // Passes the 12 s mark of the first case by far, at 22352 ms. The button staying hidden
        // shows that dismissing the room cancelled it.
        Advance(std::chrono::seconds(13));
        EXPECT_EQ(BackShown(*room), test.backShownBeforeDismissal);
    }
}

// Without the disconnect the room would go at 6 s. It comes at 5.5 s, and at 8.5 s the room must
// still be on top.
TEST_F(RoomScreenTest, ADisconnectBetweenTheCountdownAndTheDismissalLeavesTheRoomShown) {
    const auto room = ShowRoom();
    Advance(std::chrono::seconds(5));
    Countdown();
    Advance(std::chrono::milliseconds(500));
    // The disconnect has no payload, so its subscribers listen to the topic alone.
    Bus()->Publish(DisconnectEvent::Topic, nullptr);
    Advance(std::chrono::seconds(3));
    EXPECT_TRUE(Shown(room));
}

TEST_F(RoomScreenTest, RoomStatusesFillTheOpponentSlotsInOrderWithoutThePlayer) {
    const auto room = ShowRoom();
    Publish({Racer(7, "Ann"), Racer(42, "Me"), Racer(8, "Bob")});
    EXPECT_THAT(Names(*room), ElementsAre("Me", "Ann", "Bob", "...", "...", "..."));
    // A shorter status does not clear the rest: Cy replaces Ann in the first slot while Bob stays
    // in the second.
    Publish({Racer(9, "Cy")});
    EXPECT_THAT(Names(*room), ElementsAre("Me", "Cy", "Bob", "...", "...", "..."));
    // One intro for each time a slot was filled: the player once, the first opponent slot twice
    // for Ann and Cy, the second once for Bob.
    EXPECT_THAT(Triggers(*room, VantaRoomPlayerItemView::IntroTrigger),
                ElementsAre(1, 2, 1, 0, 0, 0));
    // The player listed twice is still the player; a repeated opponent fills two slots.
    Publish({Racer(42, "Me"), Racer(9, "Cy"), Racer(42, "Me"), Racer(9, "Cy")});
    EXPECT_THAT(Names(*room), ElementsAre("Me", "Cy", "Cy", "...", "...", "..."));
    // This slot has held Bob and then Cy, so its car must still hang under the slot's own holder
    // after a refill.
    EXPECT_EQ(room->opponentItems[1]->car->CarInstance()->GameObject()->Transform().Parent(),
              &room->opponentItems[1]->car->Transform());
}

// The default picture follows from the user's id, so the player's 42 and Ann's 7 are each checked
// against the name for that id.
TEST_F(RoomScreenTest, PlayersWithoutASocialIdShowTheirShippedDefaultAvatar) {
    const auto room = ShowRoom();
    Publish({Racer(7, "Ann"), Racer(42, "Me")});
    const auto picture = [](const VantaRoomPlayerItemView& slot) {
        return slot.userAvatar->GameObject()->GetComponent<UI::RawImage>()->Picture();
    };
    // Stops the test here if there is no picture, as the next lines read through the pointer.
    ASSERT_NE(picture(*room->playerItem), nullptr);
    EXPECT_EQ(picture(*room->playerItem)->Name(), Norvale::Testing::ShippedAvatarName(42));
    EXPECT_EQ(picture(*room->playerItem)->Width(), 128);
    ASSERT_NE(picture(*room->opponentItems[0]), nullptr);
    EXPECT_EQ(picture(*room->opponentItems[0])->Name(), Norvale::Testing::ShippedAvatarName(7));
}

TEST_F(RoomScreenTest, OpponentsBeyondTheLastSlotAreLeftOutAndLoggedOncePerStatus) {
    const auto room = ShowRoom();
    // Begins capturing before the status is published, since the warning is written while it is
    // handled.
    Norvale::Testing::LoggedLines log;
    // User 42 is not in the list, so all seven are opponents: A to E take the five slots, F and G
    // are the 2 in the warning.
    Publish({Racer(1, "A"), Racer(2, "B"), Racer(3, "C"), Racer(4, "D"), Racer(5, "E"),
             Racer(6, "F"), Racer(7, "G")});
    EXPECT_THAT(Names(*room), ElementsAre("Me", "A", "B", "C", "D", "E"));
    const auto lines = log.Lines();
    // Counts matching lines instead of looking for one, so a warning for each left-out opponent
    // would fail too.
    const auto warnings = std::count_if(lines.begin(), lines.end(), [](const auto& line) {
        return line.find("2 opponents of the room status left out, beyond its 5 slots") !=
               std::string::npos;
    });
    EXPECT_EQ(warnings, 1);
}

TEST_F(RoomScreenTest, BackAbandonsTheRoomThenReturnsHomeThenMakesHomeTheOnlyScreen) {
    const auto room = ShowRoom();
    // 10 ms after the back button is due, so it can be clicked.
    Advance(std::chrono::milliseconds(12010));
    ASSERT_TRUE(BackShown(*room));
    // Removes the entries written while the room was being shown, so the click's first effect is
    // at index 0.
    journal.clear();
    room->backButton->Click();
    // Guards the two indexed reads and the search from the third entry on.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "Disconnect");
    EXPECT_EQ(journal[1], "ReturnToHome");
    // Searched for from the third entry: the race screen may disappear only after the room was
    // abandoned and the return announced. Other entries may lie between.
    EXPECT_NE(std::find(journal.begin() + 2, journal.end(), "Race.Disappear"), journal.end());
    EXPECT_FALSE(DependencyManager::Resolve<Gameplay::Core::Services::GameplayService>()
                     ->IsGameInProgress());
    // Neither the race nor the overlay is left underneath; the one remaining view is the home tab
    // bar.
    ASSERT_EQ(navigator->Views().size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<::ViewNavigator::Domain::TabBar>(navigator->CurrentView()),
              nullptr);
}

TEST_F(RoomScreenTest, ASecondShowingClearsTheNamesAndStartsTheTimelineAgain) {
    auto room = ShowRoom();
    Publish({Racer(7, "Ann"), Racer(8, "Bob")});
    // Lets the first showing run until its back button is out, so the second has something to hide
    // again.
    Advance(std::chrono::milliseconds(12010));
    navigator->DismissView();
    Advance(std::chrono::seconds(1));
    EXPECT_EQ(ShowRoom(), room);
    EXPECT_FALSE(BackShown(*room));
    EXPECT_THAT(Names(*room), ElementsAre("Me", "...", "...", "...", "...", "..."));
    // The 12 s count from the second showing: at 11.99 s the button is still hidden, at 12.01 s it
    // is there. Time from the first showing does not count.
    Advance(std::chrono::milliseconds(11990));
    EXPECT_FALSE(BackShown(*room));
    // One show sound for each of the two showings.
    EXPECT_EQ(sounds->played.size(), 2u);
    Advance(std::chrono::milliseconds(20));
    EXPECT_TRUE(BackShown(*room));
}

}  // namespace
}  // namespace Norvale::Features::Room

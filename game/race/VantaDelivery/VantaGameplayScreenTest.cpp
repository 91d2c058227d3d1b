/*
 * Plays the race screen on a real navigator with the real room and round result screens, and
 * checks the view stack, sleep setting, music and rating points. The fixture registers the
 * services and templates first and the navigator last, since a screen resolves them when it wakes.
 * Play then pushes the screen, messages go through the bus, and the virtual clock is moved by
 * hand. A derived fixture swaps the bare screen for the full template to play a question and count
 * the allocations of a steady frame.
 */
#include "app/di/DependencyManager.h"
#include "app/features/audio/MusicPlayer.h"
#include "app/features/displayname/CachedMaskDisplayName.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "game/carrace/CarRaceLayout.h"
#include "game/carrace/CarRaceTemplates.h"
#include "game/carrace/VantaCarRaceView.h"
#include "game/hud/answers/AnswerButtonView.h"
#include "game/race/Core/Actions/AnswerQuestion.h"
#include "game/race/Core/Actions/RightAnswer.h"
#include "game/race/Core/Domain/Events/InternalEvents.h"
#include "game/race/Core/Services/LiveDataRepository.h"
#include "game/race/Providers/GameplayScreenProvider.h"
#include "game/race/VantaDelivery/GameplayScreenTemplates.h"
#include "game/race/VantaDelivery/VantaGameplayScreen.h"
#include "game/results/RoundResultTemplates.h"
#include "game/results/VantaRoundResultScreen.h"
#include "game/room/VantaRoomScreen.h"
#include "host/audio/WaveClipStore.h"
#include "host/resources/FileResourceStore.h"
#include "platform_if/audio/AudioClips.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/time/IFrameLoop.h"
#include "testing/AllocationCounter.h"
#include "testing/CarRaceTestSupport.h"
#include "testing/HudTestSupport.h"
#include "testing/MemoryUserDetailsRepository.h"
#include "testing/NavigatorTestSupport.h"
#include "testing/RecordingMetricsService.h"
#include "testing/RecordingRateConditions.h"
#include "testing/ResultsTestSupport.h"
#include "testing/RoomTestSupport.h"
#include "testing/ScopedWallClock.h"
#include "toolkit/translation/DefaultTranslator.h"
#include "toolkit/ui/CanvasBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace Norvale::Features::Gameplay::VantaDelivery {
namespace {

using Application::DependencyManager;
using Package::ViewNavigator::Domain::Navigator;
using Platform::ITime;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The race screen on the application's navigator, with the real waiting room and round result
// screens, on the virtual clock: its own part of the template only, or the shipped template with
// every widget.
class VantaGameplayScreenTest : public Norvale::Testing::CarRace::CarRaceFixture {
  protected:
    // The template choice is a constructor argument because registration happens here, before a
    // derived constructor's body could run.
    explicit VantaGameplayScreenTest(bool shippedTemplate = false) {
        account->Set(Application::UserDetails(Application::UserId(42), "Me",
                                              Functional::Maybe::Nothing, "sid=1"));
        // One account object stands behind both interfaces, so whichever of them a service
        // resolves, it sees user 42.
        DependencyManager::RegisterInstance<Application::UserProvider>(account);
        DependencyManager::RegisterInstance<Application::UserDetailsRepository>(account);
        DependencyManager::RegisterInstance<DisplayName::MaskDisplayName>(
            std::make_shared<DisplayName::CachedMaskDisplayName>(account));
        DependencyManager::RegisterInstance<Translation::Translator>(
            std::make_shared<Translation::DefaultTranslator>(Translation::TranslationMap::Of(
                {{"BINGO_YOU_WON", "You won!"}, {"TRY_AGAIN", "Try again"}})));
        DependencyManager::RegisterInstance<Metrics::MetricsService>(
            std::make_shared<Norvale::Testing::RecordingMetricsService>());
        Norvale::Testing::Room::RegisterRoom(World(), journal);
        DependencyManager::RegisterInstance<Rater::RateConditionsService>(rateConditions);
        DependencyManager::RegisterInstance<Audio::MusicController>(music);

        // The avatar set holds no textures; none of these tests looks at an avatar picture.
        const auto avatars = std::make_shared<Application::SharedUI::DefaultAvatars>(
            std::vector<Engine::Texture2DPtr>{});
        RoundResult::RegisterRoundResultTemplates(World(), avatars);
        if (shippedTemplate) {
            RegisterShippedTemplate(avatars);
        } else {
            // The bare template has the screen component and nothing else, so its three widget
            // pointers stay null. The screen's own code works without them.
            World().RegisterTemplate(VantaGameplayScreen::ViewId, [](Scene::World& world) {
                auto root = world.CreateUIObject(VantaGameplayScreen::ViewId);
                root->AddComponent<VantaGameplayScreen>();
                return root;
            });
        }
        // ShowGameEnded reaches this object through MusicPlayer::Instance(). The clip's name,
        // "theme", is how a test recognises the dashboard music.
        auto player = World().CreateObject("MusicPlayer")->AddComponent<Shared::MusicPlayer>();
        player->dashboardMusic = std::make_shared<Sound::AudioClip>("theme", 1.0f, 44100, 1);

        home = World().CreateUIObject("Home")->AddComponent<Norvale::Testing::TracedView>(journal,
                                                                                          "Home");
        // Without animation a push or pop is complete when the call returns, so tests can read the
        // stack on the next line.
        navigator = Navigator::WithRootView(home).Animated(false).Build();
        navigator->StartNavigation();
        // The presenter resolves the navigator when the screen wakes, which Play brings about, so
        // this registration comes before any test body.
        DependencyManager::RegisterInstance<Navigator>(navigator);
    }
    // One more frame of a second gives late work a chance to run, so an error it raises still
    // fails the test that caused it.
    ~VantaGameplayScreenTest() override {
        host.RunFrames(1, 1.0f);
        EXPECT_THAT(host.UnhandledErrors(), IsEmpty());
    }

    // With what its widgets resolve when they wake.
    void RegisterShippedTemplate(
        const std::shared_ptr<Application::SharedUI::DefaultAvatars>& avatars) {
        DependencyManager::RegisterInstance<Application::UserInventoryProvider>(inventory);
        DependencyManager::Register<Metrics::LiveDataRepository,
                                    Metrics::InMemoryLiveDataRepository>();
        DependencyManager::Register<Core::Actions::AnswerQuestion>();
        DependencyManager::Register<Core::Actions::RightAnswer>();
        // The shipped screen instantiates the track's template while it is being built, so that
        // template is registered as well.
        CarRace::RegisterCarRaceTemplates(World(), CarRace::CarRaceLayout::Load());
        RegisterGameplayScreenTemplates(World(), avatars);
    }

    // The first call makes the screen and later ones return the same cached object. Pushing it
    // makes it appear, and that pushes the room over it, so the room is on top when Play returns.
    // Tests that need the race screen on top dismiss the room first.
    std::shared_ptr<VantaGameplayScreen> Play() {
        auto screen = Providers::GameplayScreenProvider::View();
        navigator->PushView(screen);
        return screen;
    }
    static int SleepTimeout() { return Platform::CurrentFrameLoop().Time().SleepTimeout(); }
    // The user, id 42, is listed with the given trophies beside a rival who has 30, so a report of
    // 30 would mean the wrong racer was picked.
    void EndRace(std::int64_t trophies) {
        Bus()->Publish(
            Core::Domain::Events::GameEndedEvent::Topic,
            Norvale::Testing::Results::Ended(Core::Actions::GameResult::Won,
                                             {Norvale::Testing::Results::Racer(42, "Me", trophies),
                                              Norvale::Testing::Results::Racer(7, "Ana", 30)},
                                             {}, 42));
    }
    // Gives null when the top view is of another type, so one helper serves both to fetch a view
    // and to check which one is on top. The stack must not be empty; the Home root keeps it
    // filled.
    template <class T>
    std::shared_ptr<T> Top() const {
        return std::dynamic_pointer_cast<T>(navigator->Views().back());
    }
    void Advance(std::chrono::milliseconds time) { host.Loop().AdvanceTime(time); }

    // These scoped stores and the view cache are members, so they are in place before the
    // constructor body registers templates, and they are still there while the destructor body
    // runs its last frame.
    Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    Engine::ScopedAudioClipStore clips{std::make_shared<Host::WaveClipStore>()};
    Application::SharedUI::ViewProvider::ScopedViewCache views;
    Norvale::Testing::ScopedWallClock wallClock{Norvale::Testing::UtcDate(2026, 6, 1, 10, 0, 0)};
    // The fixture holds the canvas for the whole test; it is made before the constructor body
    // creates the first view.
    std::shared_ptr<UI::Canvas> canvas =
        Canvases::VantaDelivery::Builder::CanvasBuilder::GetCanvas()
            .WithId("views")
            .WithName("ViewsCanvas")
            .Create();
    std::shared_ptr<Norvale::Testing::MemoryUserDetailsRepository> account =
        std::make_shared<Norvale::Testing::MemoryUserDetailsRepository>();
    std::shared_ptr<Norvale::Testing::RecordingRateConditions> rateConditions =
        std::make_shared<Norvale::Testing::RecordingRateConditions>();
    std::shared_ptr<Norvale::Testing::Hud::EmptyInventory> inventory =
        std::make_shared<Norvale::Testing::Hud::EmptyInventory>();
    std::shared_ptr<Norvale::Testing::Hud::RecordingMusic> music =
        std::make_shared<Norvale::Testing::Hud::RecordingMusic>();
    // Home and the room write to this same journal, so it is declared before the views that use
    // it.
    Norvale::Testing::Journal journal;
    std::shared_ptr<Norvale::Testing::TracedView> home;
    std::shared_ptr<Navigator> navigator;
};

TEST_F(VantaGameplayScreenTest, EveryShowingPushesTheRoomAndKeepsTheDeviceAwakeUntilItHides) {
    EXPECT_EQ(SleepTimeout(), ITime::SystemSetting);
    const auto screen = Play();
    EXPECT_EQ(SleepTimeout(), ITime::NeverSleep);
    ASSERT_NE(Top<Room::VantaRoomScreen>(), nullptr);
    // The three views are Home, the race screen and the room laid over it.
    EXPECT_EQ(navigator->Views().size(), 3u);

    // Pops the room and the race screen together; the race screen's disappearing is what restores
    // the system's sleep setting.
    navigator->PopToRootView();
    EXPECT_EQ(SleepTimeout(), ITime::SystemSetting);

    // The same cached screen, shown again without a new race: the room again.
    EXPECT_EQ(Play(), screen);
    EXPECT_EQ(SleepTimeout(), ITime::NeverSleep);
    ASSERT_NE(Top<Room::VantaRoomScreen>(), nullptr);
    // Dismissing takes away the room alone and uncovers the race screen beneath it.
    navigator->DismissView();
    EXPECT_EQ(Top<VantaGameplayScreen>(), screen);
}

TEST_F(VantaGameplayScreenTest, TheRaceEndReportsTrophiesAtOnceAndPushesTheRoundResultLater) {
    const auto screen = Play();
    // With the room gone the race screen is on top, so the later checks can tell whether the
    // result has covered it.
    navigator->DismissView();
    // The value is 2 * 2^32 + 9. The rating rules get the low 32 bits, 9, while the event keeps
    // the whole number for the result screen.
    EndRace(0x2'0000'0009LL);
    EXPECT_THAT(rateConditions->points, ElementsAre(9));
    // 8400 ms leaves the delay 100 ms short. The music must still be silent too, since it changes
    // with the result and not at the race end.
    Advance(std::chrono::milliseconds(8400));
    EXPECT_EQ(Top<VantaGameplayScreen>(), screen);
    EXPECT_THAT(music->played, IsEmpty());

    Advance(std::chrono::milliseconds(100));
    const auto result = Top<RoundResult::VantaRoundResultScreen>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->PlayerFound().HasValue());
    // The result screen reads trophies from the event at full width, so the cut made for the
    // rating rules does not show here.
    EXPECT_EQ(result->PlayerFound().Value().Trophies, 0x2'0000'0009LL);
    ASSERT_EQ(music->played.size(), 1u);
    EXPECT_EQ(music->played[0].AudioClip()->Name(), "theme");
    // The race screen is hidden now.
    EXPECT_EQ(SleepTimeout(), ITime::SystemSetting);
}

TEST_F(VantaGameplayScreenTest, LeavingWithinTheDelayStillPushesTheRoundResult) {
    Play();
    navigator->DismissView();
    EndRace(5);
    Advance(std::chrono::seconds(2));
    // Going home hides the race screen 2000 ms into the delay. The remaining 6500 ms still bring
    // the result, now pushed over Home.
    navigator->PopToRootView();
    EXPECT_EQ(SleepTimeout(), ITime::SystemSetting);
    Advance(std::chrono::milliseconds(6500));
    EXPECT_NE(Top<RoundResult::VantaRoundResultScreen>(), nullptr);
}

// Repeats the fixture with the full template, so each widget resolves its services and listens to
// the bus as it would in the application.
class ShippedGameplayScreenTest : public VantaGameplayScreenTest {
  protected:
    ShippedGameplayScreenTest() : VantaGameplayScreenTest(true) {}

    // Collects the buttons that would accept a tap now. An empty list means the answers are
    // closed, and four means the question is open.
    std::vector<std::shared_ptr<Hud::AnswerButtonView>> Interactable() {
        std::vector<std::shared_ptr<Hud::AnswerButtonView>> buttons;
        for (const auto& button : World().FindObjectsOfType<Hud::AnswerButtonView>()) {
            if (button->button->IsInteractable()) buttons.push_back(button);
        }
        return buttons;
    }
    // Publishes a question with ten seconds to answer, which is longer than either test keeps it
    // open.
    void Question() {
        Core::Domain::Events::NewQuestionEvent question;
        question.GameId = 77;
        question.Round = 1;
        question.SecondsToAnswer = 10;
        question.Question.Id = Core::Domain::QuestionId(5);
        question.Question.Text = "Which planet is closest to the Sun?";
        for (const char* text : {"Venus", "Mars", "Mercury", "Earth"}) {
            // Each id is the list's size before the append plus one, so Venus gets 1, Mars 2,
            // Mercury 3 and Earth 4.
            question.Question.Answers.push_back(
                {Core::Domain::AnswerId(
                     static_cast<std::int64_t>(question.Question.Answers.size()) + 1),
                 text});
        }
        Bus()->Publish(Core::Domain::Events::NewQuestionEvent::Topic, question);
    }
};

// The template's widgets wake with the client's services and play a question: the answers take
// taps 0.25 s after it, and a tap goes to the race service and closes them.
TEST_F(ShippedGameplayScreenTest, TheShippedTemplatePlaysAQuestion) {
    const auto screen = Play();
    // The bare template leaves these pointers null, so these checks show that the shipped one was
    // built and wired.
    ASSERT_NE(screen->QuestionWidget, nullptr);
    ASSERT_NE(screen->countDownWidget, nullptr);
    ASSERT_NE(screen->RightAnswerWidget, nullptr);
    ASSERT_NE(screen->GameObject()->GetComponentInChildren<CarRace::VantaCarRaceView>(), nullptr);
    // The room's race: the player's car joins at the countdown, and the room leaves a second later.
    Core::Domain::Events::RoomStatusEvent room;
    // The room has a single racer, the user, which is enough for the countdown to put a car on the
    // track.
    room.Players.push_back(Norvale::Testing::Results::Racer(42, "Me", 10));
    Bus()->Publish(Core::Domain::Events::RoomStatusEvent::Topic, room);
    Bus()->Publish(Core::Domain::Events::CountdownEvent::Topic,
                   Core::Domain::Events::CountdownEvent{3000, 0});
    // Four seconds cover the countdown and the second after it, at the end of which the room
    // leaves and the race screen is on top.
    Run(4.0f);
    EXPECT_EQ(Top<VantaGameplayScreen>(), screen);
    EXPECT_THAT(Interactable(), IsEmpty());

    Question();
    // The question is out but the buttons still refuse taps; 0.3 s later the 0.25 s wait is over.
    EXPECT_THAT(Interactable(), IsEmpty());
    Run(0.3f);
    const auto buttons = Interactable();
    ASSERT_EQ(buttons.size(), 4u);
    // Index 2 is the third answer published, which shows that the buttons keep the question's
    // order.
    EXPECT_EQ(buttons[2]->GetAnswer().Text, "Mercury");
    EXPECT_EQ(screen->QuestionWidget->questionText->Text(), "Which planet is closest to the Sun?");

    int selected = 0;
    // The subscription spans the click alone, so the count of 1 belongs to this tap. It also shows
    // that the selection is published within the click, with no frame in between.
    const auto selections = Bus()
                                ->Get(Core::Domain::Events::UserSelectedAnswerInternalEvent::Topic)
                                .Subscribe([&](const Reactive::Unit&) { ++selected; });
    buttons[2]->button->Click();
    selections->Dispose();
    EXPECT_EQ(selected, 1);
    // No frame has run since the tap, so the buttons close at once and a second tap could not be
    // sent.
    EXPECT_THAT(Interactable(), IsEmpty());
}

// A race frame in which no message arrives, on the shipped screen: eight cars on the track, the
// room gone, a question open with its clock running and the header showing. Such a frame
// allocates nothing.
TEST_F(ShippedGameplayScreenTest, ASteadyRaceFrameAllocatesNothing) {
    const auto screen = Play();
    Core::Domain::Events::RoomStatusEvent room;
    // Ids 42 to 49 make the eight racers, and the first of them is the user.
    for (std::int64_t id = 42; id < 50; ++id) {
        room.Players.push_back(Norvale::Testing::Results::Racer(id, "Racer", 10));
    }
    Bus()->Publish(Core::Domain::Events::RoomStatusEvent::Topic, room);
    Bus()->Publish(Core::Domain::Events::CountdownEvent::Topic,
                   Core::Domain::Events::CountdownEvent{3000, 0});
    Run(4.0f);
    Question();
    // Half a second of frames takes the question past its 0.25 s wait and lets opening work
    // finish, so that it is not counted below.
    Run(0.5f, 1.0f / 60);
    ASSERT_EQ(Top<VantaGameplayScreen>(), screen);

    // A whole second passes too: the clock's label changes without allocating.
    const long allocations = Norvale::Testing::AllocationsOf(
        [&] { host.Loop().RunFrames(60, std::chrono::microseconds(16667)); });
    EXPECT_EQ(allocations, 0);
    // About 1.5 of the question's 10 seconds have passed, so all four buttons still take taps.
    // This guards against a zero count measured on a screen that had gone idle.
    EXPECT_EQ(Interactable().size(), 4u) << "the question is still open";
    EXPECT_THAT(host.UnhandledErrors(), IsEmpty());
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::VantaDelivery

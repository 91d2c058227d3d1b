#include "app/di/DependencyManager.h"
#include "app/errors/ErrorReporter.h"
#include "app/features/audio/MusicPlayer.h"
#include "app/features/displayname/CachedMaskDisplayName.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "app/shared/utils/RxDelayedExecutor.h"
#include "game/race/Core/Services/GameplayService.h"
#include "game/race/Providers/GameplayScreenProvider.h"
#include "game/race/VantaDelivery/VantaGameplayScreen.h"
#include "game/results/RoundResultTemplates.h"
#include "game/results/VantaRoundResultScreen.h"
#include "game/room/RoomTemplates.h"
#include "game/room/VantaRoomScreen.h"
#include "host/audio/WaveClipStore.h"
#include "host/resources/FileResourceStore.h"
#include "platform_if/audio/AudioClips.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/time/IFrameLoop.h"
#include "testing/CarRaceTestSupport.h"
#include "testing/MemoryUserDetailsRepository.h"
#include "testing/NavigatorTestSupport.h"
#include "testing/RecordingMetricsService.h"
#include "testing/ResultsTestSupport.h"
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

class SilentGateway final : public Core::Services::GameplayGateway {
  public:
    void RegisterCallbacks(std::function<void(const Core::Domain::Events::RoomStatusEvent&)>,
                           std::function<void(const Core::Domain::Events::CountdownEvent&)>,
                           std::function<void(const Core::Domain::Events::NewQuestionEvent&)>,
                           std::function<void(const Core::Domain::Events::GameStatusEvent&)>,
                           std::function<void(const Core::Domain::Events::SocketErrorEvent&)>,
                           std::function<void(std::exception_ptr)>,
                           std::function<void(std::exception_ptr)>) override {}
    void Connect() override {}
    void AnswerQuestion(std::int64_t, std::int64_t) override {}
    void RightAnswer(std::int64_t) override {}
    void Disconnect(std::exception_ptr) override {}
};

class NoErrors final : public Application::Errors::ErrorReporter {
  public:
    void ReportCapturedError(Application::Errors::ExceptionType, std::exception_ptr,
                             bool) override {
        ADD_FAILURE() << "an error was reported";
    }
};

class RecordingRateConditions final : public Rater::RateConditionsService {
  public:
    bool ShouldShowPreRater() override { return false; }
    void StartCoolDown() override {}
    void MatchEndedWithPoints(std::int32_t value) override { points.push_back(value); }
    void DismissRate() override {}
    void Rated() override {}

    std::vector<std::int32_t> points;
};

class RecordingMusic final : public Audio::MusicController {
  public:
    void Initialize(const Norvale::Audio::Controllers::AudioControllerSettings&,
                    std::shared_ptr<Norvale::Audio::AudioClipLoaders::IAudioClipLoaderService>,
                    std::shared_ptr<Norvale::Audio::Repositories::IAudioClipsRepository>) override {
    }
    Functional::Maybe::Maybe<std::shared_ptr<Sound::AudioSource>> Play(
        const Norvale::Audio::AudioClips::AudioClipRequest& request) override {
        played.push_back(request.AudioClip()->Name());
        return Functional::Maybe::Nothing;
    }
    void Pause() override {}
    void Resume() override {}
    void Mute() override {}
    void UnMute() override {}
    void Stop() override {}

    std::vector<std::string> played;
};

// The race screen (its own part of the template only) on the application's navigator, with the
// real waiting room and round result screens, on the virtual clock.
class VantaGameplayScreenTest : public Norvale::Testing::CarRace::CarRaceFixture {
  protected:
    VantaGameplayScreenTest() {
        account->Set(Application::UserDetails(Application::UserId(42), "Me",
                                              Functional::Maybe::Nothing, "sid=1"));
        DependencyManager::RegisterInstance<Application::UserProvider>(account);
        DependencyManager::RegisterInstance<Application::UserDetailsRepository>(account);
        DependencyManager::RegisterInstance<DisplayName::MaskDisplayName>(
            std::make_shared<DisplayName::CachedMaskDisplayName>(account));
        DependencyManager::RegisterInstance<Translation::Translator>(
            std::make_shared<Translation::DefaultTranslator>(Translation::TranslationMap::Of(
                {{"BINGO_YOU_WON", "You won!"}, {"TRY_AGAIN", "Try again"}})));
        DependencyManager::RegisterInstance<Metrics::MetricsService>(
            std::make_shared<Norvale::Testing::RecordingMetricsService>());
        DependencyManager::RegisterInstance<Core::Services::GameplayGateway>(
            std::make_shared<SilentGateway>());
        DependencyManager::RegisterInstance<Application::Errors::ErrorReporter>(
            std::make_shared<NoErrors>());
        DependencyManager::Register<Core::Services::GameplayService>();
        DependencyManager::Register<Application::DelayedExecutor, Application::RxDelayedExecutor>();
        DependencyManager::RegisterInstance<Rater::RateConditionsService>(rateConditions);
        DependencyManager::RegisterInstance<Audio::MusicController>(music);

        const auto avatars = std::make_shared<Application::SharedUI::DefaultAvatars>(
            std::vector<Engine::Texture2DPtr>{});
        Room::RegisterRoomTemplates(World(), avatars);
        RoundResult::RegisterRoundResultTemplates(World(), avatars);
        World().RegisterTemplate(VantaGameplayScreen::ViewId, [](Scene::World& world) {
            auto root = world.CreateUIObject(VantaGameplayScreen::ViewId);
            root->AddComponent<VantaGameplayScreen>();
            return root;
        });
        auto player = World().CreateObject("MusicPlayer")->AddComponent<Shared::MusicPlayer>();
        player->dashboardMusic = std::make_shared<Sound::AudioClip>("theme", 1.0f, 44100, 1);

        home = World().CreateUIObject("Home")->AddComponent<Norvale::Testing::TracedView>(journal,
                                                                                          "Home");
        navigator = Navigator::WithRootView(home).Animated(false).Build();
        navigator->StartNavigation();
        DependencyManager::RegisterInstance<Navigator>(navigator);
    }
    ~VantaGameplayScreenTest() override {
        host.RunFrames(1, 1.0f);
        EXPECT_THAT(host.UnhandledErrors(), IsEmpty());
    }

    std::shared_ptr<VantaGameplayScreen> Play() {
        auto screen = Providers::GameplayScreenProvider::View();
        navigator->PushView(screen);
        return screen;
    }
    static int SleepTimeout() { return Platform::CurrentFrameLoop().Time().SleepTimeout(); }
    void EndRace(std::int64_t trophies) {
        Bus()->Publish(
            Core::Domain::Events::GameEndedEvent::Topic,
            Norvale::Testing::Results::Ended(Core::Actions::GameResult::Won,
                                             {Norvale::Testing::Results::Racer(42, "Me", trophies),
                                              Norvale::Testing::Results::Racer(7, "Ana", 30)},
                                             {}, 42));
    }
    template <class T>
    std::shared_ptr<T> Top() const {
        return std::dynamic_pointer_cast<T>(navigator->Views().back());
    }
    void Advance(std::chrono::milliseconds time) { host.Loop().AdvanceTime(time); }

    Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    Engine::ScopedAudioClipStore clips{std::make_shared<Host::WaveClipStore>()};
    Application::SharedUI::ViewProvider::ScopedViewCache views;
    Norvale::Testing::ScopedWallClock wallClock{Norvale::Testing::UtcDate(2026, 6, 1, 10, 0, 0)};
    std::shared_ptr<UI::Canvas> canvas =
        Canvases::VantaDelivery::Builder::CanvasBuilder::GetCanvas()
            .WithId("views")
            .WithName("ViewsCanvas")
            .Create();
    std::shared_ptr<Norvale::Testing::MemoryUserDetailsRepository> account =
        std::make_shared<Norvale::Testing::MemoryUserDetailsRepository>();
    std::shared_ptr<RecordingRateConditions> rateConditions =
        std::make_shared<RecordingRateConditions>();
    std::shared_ptr<RecordingMusic> music = std::make_shared<RecordingMusic>();
    Norvale::Testing::Journal journal;
    std::shared_ptr<Norvale::Testing::TracedView> home;
    std::shared_ptr<Navigator> navigator;
};

TEST_F(VantaGameplayScreenTest, EveryShowingPushesTheRoomAndKeepsTheDeviceAwakeUntilItHides) {
    EXPECT_EQ(SleepTimeout(), ITime::SystemSetting);
    const auto screen = Play();
    EXPECT_EQ(SleepTimeout(), ITime::NeverSleep);
    ASSERT_NE(Top<Room::VantaRoomScreen>(), nullptr);
    EXPECT_EQ(navigator->Views().size(), 3u);

    navigator->PopToRootView();
    EXPECT_EQ(SleepTimeout(), ITime::SystemSetting);

    // The same cached screen, shown again without a new race: the room again.
    EXPECT_EQ(Play(), screen);
    EXPECT_EQ(SleepTimeout(), ITime::NeverSleep);
    ASSERT_NE(Top<Room::VantaRoomScreen>(), nullptr);
    navigator->DismissView();
    EXPECT_EQ(Top<VantaGameplayScreen>(), screen);
}

TEST_F(VantaGameplayScreenTest, TheRaceEndReportsTrophiesAtOnceAndPushesTheRoundResultLater) {
    const auto screen = Play();
    navigator->DismissView();
    EndRace(0x2'0000'0009LL);
    EXPECT_THAT(rateConditions->points, ElementsAre(9));
    Advance(std::chrono::milliseconds(8400));
    EXPECT_EQ(Top<VantaGameplayScreen>(), screen);
    EXPECT_THAT(music->played, IsEmpty());

    Advance(std::chrono::milliseconds(100));
    const auto result = Top<RoundResult::VantaRoundResultScreen>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->PlayerFound().HasValue());
    EXPECT_EQ(result->PlayerFound().Value().Trophies, 0x2'0000'0009LL);
    EXPECT_THAT(music->played, ElementsAre("theme"));
    // The race screen is hidden now.
    EXPECT_EQ(SleepTimeout(), ITime::SystemSetting);
}

TEST_F(VantaGameplayScreenTest, LeavingWithinTheDelayStillPushesTheRoundResult) {
    Play();
    navigator->DismissView();
    EndRace(5);
    Advance(std::chrono::seconds(2));
    navigator->PopToRootView();
    EXPECT_EQ(SleepTimeout(), ITime::SystemSetting);
    Advance(std::chrono::milliseconds(6500));
    EXPECT_NE(Top<RoundResult::VantaRoundResultScreen>(), nullptr);
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::VantaDelivery

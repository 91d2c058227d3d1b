/*
 * Drives the splash presenter through its start sequence with fakes that write their calls into
 * one shared journal and answer only when a test pushes a value into their subject. As nothing
 * answers by itself, a test can stop between two steps and compare the journal with the exact
 * order it expects. Two further suites check how the device language maps to a game language and
 * which logo the loaded screen then shows.
 */
#include "app/di/DependencyManager.h"
#include "app/screens/splash/SplashScreenPresenter.h"
#include "app/screens/splash/SplashTemplates.h"
#include "app/screens/splash/VantaSplashScreen.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/startup/Context.h"
#include "host/scene/SceneHost.h"
#include "platform_if/device/SystemInfo.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/Subject.h"
#include "testing/FeatureTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Splash {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Journal = std::vector<std::string>;

// Logs when Execute is called, not when its stream is subscribed to, and the stream stays silent
// until the test pushes through answer. Execute reads the field on each call, so a test may put in
// a new subject between two showings.
class FakeAuthenticate final : public Authenticate {
  public:
    explicit FakeAuthenticate(Journal& journal) : journal_(journal) {}
    Reactive::Observable<Application::UserDetails> Execute() override {
        journal_.push_back("Authenticate");
        return answer->AsObservable();
    }
    std::shared_ptr<Reactive::Subject<Application::UserDetails>> answer =
        std::make_shared<Reactive::Subject<Application::UserDetails>>();

  private:
    Journal& journal_;
};

class FakeSynchronizeServerClock final : public Application::SynchronizeServerClock {
  public:
    // The base class gets null for both of its constructor arguments. That works while Execute is
    // the way in, because the override touches only journal_ and answer.
    explicit FakeSynchronizeServerClock(Journal& journal)
        : SynchronizeServerClock(nullptr, nullptr), journal_(journal) {}
    Reactive::Observable<Reactive::Unit> Execute() override {
        journal_.push_back("SynchronizeServerClock");
        return answer->AsObservable();
    }
    std::shared_ptr<Reactive::Subject<Reactive::Unit>> answer =
        std::make_shared<Reactive::Subject<Reactive::Unit>>();

  private:
    Journal& journal_;
};

// Logs the user id it is given, so "Toggles 42" proves that the id from the sign-in answer reached
// this step.
class FakeToggles final : public FeatureChecker::Domain::FeatureToggleService {
  public:
    explicit FakeToggles(Journal& journal) : journal_(journal) {}
    Reactive::Observable<Reactive::Unit> Initialize(const std::string& userId) override {
        journal_.push_back("Toggles " + userId);
        return answer->AsObservable();
    }
    // Every feature reads as off; the sequence tests look only at when Initialize is called and
    // answered.
    bool IsFeatureEnabled(const std::string&) const override { return false; }
    std::shared_ptr<Reactive::Subject<Reactive::Unit>> answer =
        std::make_shared<Reactive::Subject<Reactive::Unit>>();

  private:
    Journal& journal_;
};

class FakeCampaign final : public FeatureChecker::Domain::ABTestingGateway {
  public:
    explicit FakeCampaign(Journal& journal) : journal_(journal) {}
    Reactive::Observable<Functional::Maybe::Maybe<FeatureChecker::Domain::Campaign>> GetCampaign()
        const override {
        // Allowed in a const method because journal_ is a reference: the constness of the fake
        // does not extend to the vector it refers to.
        journal_.push_back("Campaign");
        return answer->AsObservable();
    }
    std::shared_ptr<Reactive::Subject<Functional::Maybe::Maybe<FeatureChecker::Domain::Campaign>>>
        answer = std::make_shared<
            Reactive::Subject<Functional::Maybe::Maybe<FeatureChecker::Domain::Campaign>>>();

  private:
    Journal& journal_;
};

// Turns a report into text: an Http error gives "Report Http with popup" when the popup is asked
// for and "Report Http" when not. The exception itself is dropped, so the tests pin down the type
// and the popup flag only.
class FakeErrorReporter final : public Application::Errors::ErrorReporter {
  public:
    explicit FakeErrorReporter(Journal& journal) : journal_(journal) {}
    void ReportCapturedError(Application::Errors::ExceptionType type, std::exception_ptr,
                             bool showErrorPopup) override {
        journal_.push_back("Report " + Application::Errors::ToString(type) +
                           (showErrorPopup ? " with popup" : ""));
    }

  private:
    Journal& journal_;
};

// As the real splash does, handing over hides it at once.
class FakeSplashScreen final : public SplashScreen {
  public:
    explicit FakeSplashScreen(Journal& journal) : journal_(journal) {}
    Scene::Event<>& OnShow() override { return onShow; }
    Scene::Event<>& OnHide() override { return onHide; }
    void NavigateToGame() override {
        // Logged before the hide event, so whatever hiding sets off comes after "NavigateToGame"
        // in the journal. The event fires inside this call, which means the presenter is cut off
        // while it is still busy with its last step.
        journal_.push_back("NavigateToGame");
        onHide.Invoke();
    }
    Scene::Event<> onShow;
    Scene::Event<> onHide;

  private:
    Journal& journal_;
};

// Sets up a presenter with fakes around a real event bus, plus a listener that logs the
// announcement. The order of the members matters: journal comes before the screen and the fakes
// that keep a reference to it, and registry opens its scope before the constructor body registers
// the bus.
class SplashPresenterTest : public ::testing::Test {
  protected:
    SplashPresenterTest() {
        Application::DependencyManager::Register<Application::ApplicationEventBus,
                                                 Application::VantaApplicationEventBus>();
        bus = Application::DependencyManager::Resolve<Application::ApplicationEventBus>();
        // The payload is ignored; what counts is that the announcement came, how often, and where
        // it falls among the other calls.
        authenticated = bus->Get(Application::AuthenticatedEvent::Topic).Subscribe([this](auto&&) {
            journal.push_back("Authenticated");
        });
        // The feature service and the presenter get the same campaignService, so both work on the
        // one fake campaign.
        presenter = std::make_shared<SplashScreenPresenter>(
            screen, authenticate, synchronize,
            std::make_shared<FeatureChecker::Domain::FeatureService>(toggles, campaignService),
            campaignService, bus, std::make_shared<FakeErrorReporter>(journal));
    }
    // The listener captures this and writes to journal, so it has to be cut off before the members
    // are destroyed.
    ~SplashPresenterTest() override { authenticated->Dispose(); }

    // The id 42 is the one that turns up later in "Toggles 42".
    static Application::UserDetails Account() {
        return Application::UserDetails(Application::UserId(42), "Racer12345",
                                        Functional::Maybe::Nothing, "sid=abc");
    }

    // Returns what was logged since the last call and leaves the journal empty, so each check sees
    // only what its own step caused.
    Journal Take() { return std::exchange(journal, {}); }

    Application::ScopedDependencyRegistry registry;
    Journal journal;
    FakeSplashScreen screen{journal};
    std::shared_ptr<FakeAuthenticate> authenticate = std::make_shared<FakeAuthenticate>(journal);
    std::shared_ptr<FakeSynchronizeServerClock> synchronize =
        std::make_shared<FakeSynchronizeServerClock>(journal);
    std::shared_ptr<FakeToggles> toggles = std::make_shared<FakeToggles>(journal);
    std::shared_ptr<FakeCampaign> campaign = std::make_shared<FakeCampaign>(journal);
    // Has to stay below campaign, since its initialiser reads that member.
    std::shared_ptr<FeatureChecker::Domain::ABTestingService> campaignService =
        std::make_shared<FeatureChecker::Domain::ABTestingService>(
            campaign, std::make_shared<Norvale::Testing::RecordingMetricsService>());
    std::shared_ptr<Application::ApplicationEventBus> bus;
    Reactive::DisposablePtr authenticated;
    std::shared_ptr<SplashScreenPresenter> presenter;

    // Signs in and lets the toggles and the campaign answer.
    void PassSignInTogglesAndCampaign() {
        // The order is fixed. Each value starts the next step before OnNext returns, so the
        // following fake already has a subscriber when its own value is pushed. A plain subject
        // does not replay, so a value pushed too early would be lost. The sequence is left waiting
        // for the clock.
        authenticate->answer->OnNext(Account());
        toggles->answer->OnNext(Reactive::Unit{});
        campaign->answer->OnNext(Functional::Maybe::Nothing);
    }
};

// Pushes one answer at a time and empties the journal after each, so a step that started too early
// or ran twice would show up in the wrong check.
TEST_F(SplashPresenterTest, EachStepStartsOnceThePreviousHasYieldedAndTheLastAnnouncesOnce) {
    screen.onShow.Invoke();
    EXPECT_THAT(Take(), ElementsAre("Authenticate"));
    authenticate->answer->OnNext(Account());
    EXPECT_THAT(Take(), ElementsAre("Toggles 42"));
    toggles->answer->OnNext(Reactive::Unit{});
    EXPECT_THAT(Take(), ElementsAre("Campaign"));
    // Having no campaign still counts as an answer: a pushed Nothing moves the sequence on, while
    // a stream that ends without a value does not.
    campaign->answer->OnNext(Functional::Maybe::Nothing);
    EXPECT_THAT(Take(), ElementsAre("SynchronizeServerClock"));
    synchronize->answer->OnNext(Reactive::Unit{});
    // The hand-over hid the splash and cut the sequence; the announcement still came, once.
    EXPECT_THAT(Take(), ElementsAre("NavigateToGame", "Authenticated"));
    // Both subjects are still open, so these late values would restart or repeat steps if the
    // presenter were still listening. The empty journal shows that it is not.
    synchronize->answer->OnNext(Reactive::Unit{});
    authenticate->answer->OnNext(Account());
    EXPECT_THAT(Take(), IsEmpty());
}

// A stream that completes empty is neither an answer nor an error, so there is no next step, no
// hand-over and no report. This is checked at the first step and again at the campaign step.
TEST_F(SplashPresenterTest, AStepThatEndsWithoutAValueStopsTheSequenceOnTheSplash) {
    screen.onShow.Invoke();
    authenticate->answer->OnCompleted();
    EXPECT_THAT(Take(), ElementsAre("Authenticate"));

    // A completed subject passes on no further values, so the second showing needs a new one. The
    // toggles and campaign subjects have not ended yet and can be used as they are.
    authenticate->answer = std::make_shared<Reactive::Subject<Application::UserDetails>>();
    screen.onShow.Invoke();
    authenticate->answer->OnNext(Account());
    toggles->answer->OnNext(Reactive::Unit{});
    campaign->answer->OnCompleted();
    EXPECT_THAT(Take(), ElementsAre("Authenticate", "Toggles 42", "Campaign"));
}

// The failure is a plain System::Exception, yet it is reported as Http: the type is the
// presenter's choice for errors that reach the end of the sequence, whichever step they come from.
TEST_F(SplashPresenterTest, AFailureNoStepReportedIsReportedAsAnHttpErrorWithThePopup) {
    const auto failure = std::make_exception_ptr(System::Exception("sync failed"));
    screen.onShow.Invoke();
    authenticate->answer->OnNext(Account());
    // The error ends the toggles subject for good. The second showing never gets that far: it
    // fails at sign-in, whose subject is still open.
    toggles->answer->OnError(failure);
    EXPECT_THAT(Take(), ElementsAre("Authenticate", "Toggles 42", "Report Http with popup"));

    screen.onShow.Invoke();
    authenticate->answer->OnError(failure);
    EXPECT_THAT(Take(), ElementsAre("Authenticate", "Report Http with popup"));
}

// The clock step has been asked and is waiting when the splash hides. Its late answer must bring
// neither "NavigateToGame" nor "Authenticated", so the journal ends at the clock call.
TEST_F(SplashPresenterTest, HidingTheSplashBeforeTheEndCancelsTheRemainingSteps) {
    screen.onShow.Invoke();
    PassSignInTogglesAndCampaign();
    screen.onHide.Invoke();
    synchronize->answer->OnNext(Reactive::Unit{});
    EXPECT_THAT(Take(),
                ElementsAre("Authenticate", "Toggles 42", "Campaign", "SynchronizeServerClock"));
}

// The first showing is hidden while sign-in is pending, which accounts for the first
// "Authenticate". Both showings listen to the same sign-in subject, so a subscription left over
// from the first would log "Toggles 42" twice; the single entry proves that hiding dropped it.
TEST_F(SplashPresenterTest, EveryShowingRunsTheSequenceAfresh) {
    screen.onShow.Invoke();
    screen.onHide.Invoke();
    screen.onShow.Invoke();
    PassSignInTogglesAndCampaign();
    synchronize->answer->OnNext(Reactive::Unit{});
    EXPECT_THAT(Take(), ElementsAre("Authenticate", "Authenticate", "Toggles 42", "Campaign",
                                    "SynchronizeServerClock", "NavigateToGame", "Authenticated"));
}

// A device on which only the language varies; the other answers are constants needed to fill the
// interface.
class LanguageSystem final : public Engine::ISystemInfo {
  public:
    explicit LanguageSystem(Engine::SystemLanguage language) : language_(language) {}
    Engine::RuntimePlatform Platform() const override { return Engine::RuntimePlatform::Android; }
    std::string OperatingSystem() const override { return "Android 14"; }
    std::string DeviceModel() const override { return "Phone"; }
    std::vector<std::string> CommandLineArguments() const override { return {}; }
    Engine::SystemLanguage Language() const override { return language_; }

  private:
    Engine::SystemLanguage language_;
};

// Several device languages may share one game language, as Catalan and Spanish share "es". Those
// without a game language, such as Japanese, end at "en".
TEST(GameLanguageTest, TheDeviceLanguageMapsToOneOfTheGameLanguagesElseEnglish) {
    using Engine::SystemLanguage;
    const std::vector<std::pair<SystemLanguage, std::string>> cases{
        {SystemLanguage::Catalan, "es"},  {SystemLanguage::Spanish, "es"},
        {SystemLanguage::French, "fr"},   {SystemLanguage::German, "de"},
        {SystemLanguage::Italian, "it"},  {SystemLanguage::Portuguese, "pt"},
        {SystemLanguage::Japanese, "en"}, {SystemLanguage::English, "en"},
        {SystemLanguage::Unknown, "en"},
    };
    for (const auto& [language, expected] : cases) {
        // Lives for one pass of the loop, so each case reads its own language and the next starts
        // clean of it.
        Engine::ScopedSystemInfo system(std::make_shared<LanguageSystem>(language));
        EXPECT_EQ(Application::Context::GetGameLanguage(), expected);
    }
    // With no system information installed at all, the answer is still English rather than a
    // failure.
    Engine::ScopedSystemInfo none(nullptr);
    EXPECT_EQ(Application::Context::GetGameLanguage(), "en");
    // A code in capitals is accepted. The unlisted "xx" and the three-letter "spa" give Unknown;
    // "spa" is not cut down to a two-letter match.
    EXPECT_EQ(Engine::SystemLanguageFromCode("CA"), SystemLanguage::Catalan);
    EXPECT_EQ(Engine::SystemLanguageFromCode("xx"), SystemLanguage::Unknown);
    EXPECT_EQ(Engine::SystemLanguageFromCode("spa"), SystemLanguage::Unknown);
}

// Loads the real component from the real template, so language mapping, logo list and fallback are
// tested together. Catalan becomes "es" and finds logo_es; Japanese becomes "en", which is not in
// the list, and takes the default logo_en.
TEST(SplashLogoTest, TheLogoOfTheGameLanguageElseTheDefaultOne) {
    for (const auto& [language, logo] : std::vector<std::pair<Engine::SystemLanguage, std::string>>{
             {Engine::SystemLanguage::Catalan, "logo_es"},
             {Engine::SystemLanguage::Japanese, "logo_en"},
             {Engine::SystemLanguage::German, "logo_de"}}) {
        // The scene and the registry are made anew for each language, so no object or registration
        // carries over from one case to the next.
        Host::ScopedSceneHost host;
        Application::ScopedDependencyRegistry registry;
        // Loading the screen builds its presenter, which resolves six services. All of them must
        // be registered by then, even though this test never looks at the journal.
        Application::DependencyManager::Register<Application::ApplicationEventBus,
                                                 Application::VantaApplicationEventBus>();
        Journal journal;
        Application::DependencyManager::RegisterInstance<Authenticate>(
            std::make_shared<FakeAuthenticate>(journal));
        Application::DependencyManager::RegisterInstance<Application::SynchronizeServerClock>(
            std::make_shared<FakeSynchronizeServerClock>(journal));
        auto campaignService = std::make_shared<FeatureChecker::Domain::ABTestingService>(
            std::make_shared<FakeCampaign>(journal),
            std::make_shared<Norvale::Testing::RecordingMetricsService>());
        // With no key given, the type is taken from the pointer, here ABTestingService, which is
        // the key the provider resolves.
        Application::DependencyManager::RegisterInstance(campaignService);
        Application::DependencyManager::RegisterInstance(
            std::make_shared<FeatureChecker::Domain::FeatureService>(
                std::make_shared<FakeToggles>(journal), campaignService));
        Application::DependencyManager::RegisterInstance<Application::Errors::ErrorReporter>(
            std::make_shared<FakeErrorReporter>(journal));
        // Has to be in place before DoLoad, because the screen reads the language once, while
        // loading.
        Engine::ScopedSystemInfo system(std::make_shared<LanguageSystem>(language));
        RegisterSplashTemplates(host.World());
        auto splash = host.World().Instantiate<VantaSplashScreen>("SplashScreen");
        splash->DoLoad();
        EXPECT_EQ(splash->logoImage->Sprite(), logo);
    }
}

}  // namespace
}  // namespace Norvale::Features::Splash

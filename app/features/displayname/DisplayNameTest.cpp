/*
 * Covers name lengths and trimming, the presenter that saves a new name, the masked name cache,
 * the word check over a loopback backend and the module's registrations. The presenter tests use
 * doubles for the widget, loader, word check and server rename. The answers of the last two are
 * subjects, so a test decides when each arrives and can look at the state before and after. The
 * usual path is typing, saving, letting the word check pass and, with real renames on, answering
 * the rename.
 */
#include "app/di/DependencyManager.h"
#include "app/features/displayname/CachedMaskDisplayName.h"
#include "app/features/displayname/DisplayNameModule.h"
#include "app/features/displayname/DisplayNameText.h"
#include "app/features/displayname/DisplayNameWidgetPresenter.h"
#include "app/features/displayname/RemoteInappropriateLanguageService.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/Subject.h"
#include "testing/MemoryUserDetailsRepository.h"
#include "testing/NetworkTestHost.h"
#include "toolkit/translation/DefaultTranslator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::DisplayName {
namespace {

using Application::User;
using Application::UserDetails;
using Application::UserId;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;

TEST(DisplayNameTextTest, LengthsCountSixteenBitUnits) {
    EXPECT_EQ(DisplayNameText::Length(""), 0u);
    EXPECT_EQ(DisplayNameText::Length("Racer"), 5u);
    // Seven UTF-8 bytes but five units, as the first and last letters take two bytes each.
    EXPECT_EQ(DisplayNameText::Length("Ñandú"), 5u);
    EXPECT_EQ(DisplayNameText::Length("a\xF0\x9F\x98\x80"), 3u);  // a pair counts two
    EXPECT_EQ(DisplayNameText::Length("\xFF\xFE"), 2u);           // broken bytes count one each
}

TEST(DisplayNameTextTest, LimitTrimsUnicodeWhiteSpaceThenCutsWithoutSplittingAPair) {
    const std::string forty(40, 'x');
    const std::string emoji = "\xF0\x9F\x98\x80";
    // Trimming comes before cutting: three spaces and 40 letters keep the 40 letters, where
    // cutting first would leave 37. An emoji takes two units, so after 39 letters it would need
    // units 40 and 41 and is dropped whole, while after 38 it just fits and only the q goes.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Racer ", "Racer"},
        {"  Speedy Racer  ", "Speedy Racer"},
        {"\xC2\xA0\xE3\x80\x80Racer\t\n", "Racer"},  // no-break and ideographic spaces
        {"   ", ""},
        {std::string(45, 'y'), std::string(40, 'y')},
        {"   " + forty, forty},
        {std::string(39, 'z') + emoji, std::string(39, 'z')},
        {std::string(38, 'z') + emoji + "q", std::string(38, 'z') + emoji},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(DisplayNameText::Limit(input, 40), expected) << input;
    }
}

class RecordingWidget final : public DisplayNameWidget {
  public:
    void SetDisplayName(const std::string& text) override {
        // Raising only on a real change ends the exchange with a listener that sets the text from
        // its handler: for "New Name " the corrected "New Name" raises once more, and setting it
        // again raises nothing.
        const bool changed = text != field;
        // The field is stored before the event, so text set by the listener during it is what
        // remains.
        field = text;
        if (changed) RaiseTextChanged(text);
    }
    void ShowErrorMessage(const std::string& text) override { errors.push_back(text); }

    void Enable() { RaiseEnabled(); }
    void Disable() { RaiseDisabled(); }
    void Type(const std::string& text) { SetDisplayName(text); }
    void Save() { RaiseClick(field); }

    std::string field;
    std::vector<std::string> errors;
};

class CountingLoader final : public Application::SharedUI::LoaderView {
  public:
    void Begin() override { ++begun; }
    void End() override { ++ended; }
    int begun = 0;
    int ended = 0;
};

// Notes each phrase and answers only when the test pushes a value into the subject, which keeps
// the check pending until then.
class ScriptedLanguageService final : public InappropriateLanguageService {
  public:
    Reactive::Observable<bool> Validate(const std::string& phrase) override {
        phrases.push_back(phrase);
        return answer->AsObservable();
    }
    std::vector<std::string> phrases;
    std::shared_ptr<Reactive::Subject<bool>> answer = std::make_shared<Reactive::Subject<bool>>();
};

class ScriptedRename final : public ChangeRealUsername {
  public:
    // The base class gets no gateway, because the override below never reaches it.
    ScriptedRename() : ChangeRealUsername(nullptr) {}
    Reactive::Observable<Reactive::Unit> Change(const std::string& newName,
                                                const UserDetails&) override {
        names.push_back(newName);
        return answer->AsObservable();
    }
    std::vector<std::string> names;
    std::shared_ptr<Reactive::Subject<Reactive::Unit>> answer =
        std::make_shared<Reactive::Subject<Reactive::Unit>>();
};

class Toggles final : public FeatureChecker::Domain::FeatureCheck {
  public:
    explicit Toggles(bool changeRealUsername) : changeRealUsername_(changeRealUsername) {}
    bool IsFeatureEnabled(const std::string& feature) const override {
        return feature == "ChangeRealUsername" && changeRealUsername_;
    }

  private:
    bool changeRealUsername_;
};

class DisplayNamePresenterTest : public ::testing::Test {
  protected:
    // Each test calls this before anything else, since it creates both the presenter and the
    // subscription that the destructor disposes. The numbers 3 and 40 are the bounds for a name's
    // length.
    void Make(bool changeRealUsername) {
        presenter_ = std::make_shared<DisplayNameWidgetPresenter>(
            widget_,
            DisplayNameWidgetPresenter::Dependencies{bus_, repository_, masked_, rename_, loader_,
                                                     translator_, language_,
                                                     std::make_shared<Toggles>(changeRealUsername)},
            3, 40);
        renames_ =
            bus_->Get<Application::UserNameUpdatedEvent>(Application::UserNameUpdatedEvent::Topic)
                .Subscribe([this](const Application::UserNameUpdatedEvent& e) {
                    published_.push_back(e.NewUserName);
                });
    }
    ~DisplayNamePresenterTest() override { renames_->Dispose(); }

    // Completes the word check with a good verdict; it has to follow Save, as a subject does not
    // replay earlier values.
    void Pass() {
        language_->answer->OnNext(true);
        language_->answer->OnCompleted();
    }

    // Declared ahead of repository_, whose initializer stores it; masked_ in turn needs
    // repository_, so the order of these members counts.
    const UserDetails stored_{UserId(42), "OldName", ToMaybe(std::string("g42@guest")), "sid=1"};
    RecordingWidget widget_;
    std::shared_ptr<Application::VantaApplicationEventBus> bus_ =
        std::make_shared<Application::VantaApplicationEventBus>();
    std::shared_ptr<Norvale::Testing::MemoryUserDetailsRepository> repository_ = [this] {
        auto repository = std::make_shared<Norvale::Testing::MemoryUserDetailsRepository>();
        repository->Set(stored_);
        return repository;
    }();
    std::shared_ptr<CachedMaskDisplayName> masked_ =
        std::make_shared<CachedMaskDisplayName>(repository_);
    std::shared_ptr<ScriptedRename> rename_ = std::make_shared<ScriptedRename>();
    std::shared_ptr<CountingLoader> loader_ = std::make_shared<CountingLoader>();
    std::shared_ptr<Translation::Translator> translator_ =
        std::make_shared<Translation::DefaultTranslator>(Translation::TranslationMap::Of({
            {"USERNAME_MINIMUM", "At least 3 characters"},
            {"USERNAME_ALREADY_REGISTERED", "Choose another name"},
        }));
    std::shared_ptr<ScriptedLanguageService> language_ =
        std::make_shared<ScriptedLanguageService>();
    std::shared_ptr<DisplayNameWidgetPresenter> presenter_;
    Reactive::DisposablePtr renames_;
    std::vector<std::string> published_;
};

TEST_F(DisplayNamePresenterTest, EnablingShowsTheStoredNameAndTypingKeepsTheFieldLimited) {
    Make(false);
    widget_.Enable();
    EXPECT_EQ(widget_.field, "OldName");
    widget_.Type("New Name ");
    EXPECT_EQ(widget_.field, "New Name");
    widget_.Type("   " + std::string(45, 'n'));
    EXPECT_EQ(widget_.field, std::string(40, 'n'));
}

TEST_F(DisplayNamePresenterTest, ABlacklistedNameShowsTheErrorAndChangesNothing) {
    Make(false);
    widget_.Type("spam king");
    widget_.Save();
    EXPECT_EQ(loader_->begun, 1);
    language_->answer->OnNext(false);
    language_->answer->OnCompleted();
    EXPECT_EQ(loader_->ended, 1);
    EXPECT_EQ(widget_.errors, std::vector<std::string>{"Choose another name"});
    // A rejected word leaves the typed text in the field, whereas a too short name is replaced by
    // the stored one.
    EXPECT_EQ(widget_.field, "spam king");
    EXPECT_EQ(repository_->Get().Value().Username(), "OldName");
    EXPECT_TRUE(published_.empty());
}

TEST_F(DisplayNamePresenterTest, AShortNameAfterThePassingCheckRestoresTheStoredName) {
    Make(false);
    widget_.Type("ab");
    widget_.Save();
    // The length is judged only after the word check, so even a two-letter name is sent to it.
    EXPECT_EQ(language_->phrases, std::vector<std::string>{"ab"});
    Pass();
    EXPECT_EQ(widget_.field, "OldName");
    EXPECT_EQ(widget_.errors, std::vector<std::string>{"At least 3 characters"});
    // The one write is the fixture's own, made when it filled the repository.
    EXPECT_EQ(repository_->Sets(), 1);
}

TEST_F(DisplayNamePresenterTest, WithoutRealRenamesAValidNameChangesOnThisDeviceOnly) {
    Make(false);
    const User other(UserId(7), Nothing, "Someone");
    // Fills the cache with the old name before the rename. The new name seen later must therefore
    // come from the update, since the cache does not read the repository a second time.
    EXPECT_EQ(masked_->Execute(User(UserId(42), Nothing, "ServerName")).DisplayName(), "OldName");
    widget_.Type("Speedy");
    widget_.Save();
    Pass();
    EXPECT_TRUE(rename_->names.empty());
    const auto details = repository_->Get().Value();
    EXPECT_EQ(details,
              UserDetails(UserId(42), "Speedy", ToMaybe(std::string("g42@guest")), "sid=1"));
    EXPECT_EQ(masked_->Execute(User(UserId(42), Nothing, "ServerName")).DisplayName(), "Speedy");
    EXPECT_EQ(masked_->Execute(other).DisplayName(), "Someone");
    EXPECT_EQ(widget_.field, "Speedy");
    EXPECT_EQ(published_, std::vector<std::string>{"Speedy"});
    EXPECT_TRUE(widget_.errors.empty());
}

TEST_F(DisplayNamePresenterTest, WithRealRenamesTheServerIsRenamedFirst) {
    Make(true);
    widget_.Type("Speedy");
    widget_.Save();
    Pass();
    EXPECT_EQ(rename_->names, std::vector<std::string>{"Speedy"});
    EXPECT_EQ(repository_->Get().Value().Username(), "OldName");
    // One Begin for the word check and a second for the rename.
    EXPECT_EQ(loader_->begun, 2);
    rename_->answer->OnNext(Reactive::Unit{});
    rename_->answer->OnCompleted();
    EXPECT_EQ(repository_->Get().Value().Username(), "Speedy");
    EXPECT_EQ(published_, std::vector<std::string>{"Speedy"});
    EXPECT_EQ(loader_->ended, 2);
}

TEST_F(DisplayNamePresenterTest, AFailedServerRenameKeepsTheOldNameAndShowsTheError) {
    Make(true);
    widget_.Type("Speedy");
    widget_.Save();
    Pass();
    rename_->answer->OnError(std::make_exception_ptr(System::InvalidOperationException("409")));
    EXPECT_EQ(repository_->Get().Value().Username(), "OldName");
    EXPECT_EQ(widget_.errors, std::vector<std::string>{"Choose another name"});
    EXPECT_TRUE(published_.empty());
}

TEST_F(DisplayNamePresenterTest, DisablingDuringAServerRenameDropsItsResult) {
    Make(true);
    widget_.Type("Speedy");
    widget_.Save();
    Pass();
    widget_.Disable();
    // The first End came with the word check; disabling gives the second while the rename is still
    // unanswered.
    EXPECT_EQ(loader_->ended, 2);
    // The late success arrives after the widget was disabled and must neither store nor publish
    // the name.
    rename_->answer->OnNext(Reactive::Unit{});
    EXPECT_EQ(repository_->Get().Value().Username(), "OldName");
    EXPECT_TRUE(published_.empty());
}

TEST(CachedMaskDisplayNameTest, WithoutAnAccountNothingIsMaskedOrUpdated) {
    const auto repository = std::make_shared<Norvale::Testing::MemoryUserDetailsRepository>();
    CachedMaskDisplayName masked(repository);
    // With no account there is no id to attach the name to, so it is dropped and does not show up
    // below once an account exists.
    masked.Execute(std::string("Nobody"));
    EXPECT_EQ(masked.Execute(User(UserId(0), Nothing, "Server")).DisplayName(), "Server");
    // The earlier misses were not cached, so the account stored now is found at the next call.
    repository->Set(UserDetails(UserId(3), "Stored", Nothing, "c"));
    EXPECT_EQ(masked.Execute(User(UserId(3), Nothing, "Server")).DisplayName(), "Stored");
}

// Runs the real word check against a local backend, whose behaviour is picked by a path in the
// base address; an empty behaviour uses the plain address.
class BlacklistOverLoopback : public ::testing::Test {
  protected:
    // The answer, with frames run without moving the virtual clock, so that the validator's 5 s
    // time-out never passes however long the real exchange takes; bounded by wall time.
    std::vector<bool> Validate(const std::string& behaviour, const std::string& phrase) {
        // Closes the previous configuration scope before another opens, since a test may call
        // Validate several times.
        configuration_.reset();
        configuration_ =
            std::make_unique<Engine::ScopedHostConfiguration>(Engine::HostConfiguration().With(
                std::string(Engine::HostSettings::PlatformApiBase.Key),
                host_.Backend().Url(behaviour.empty() ? "" : "/behavior/" + behaviour)));
        RemoteInappropriateLanguageService service(
            std::make_shared<Application::ServerEndpoints>(nullptr));
        auto values = std::make_shared<std::vector<bool>>();
        auto ended = std::make_shared<bool>(false);
        const auto subscription = service.Validate(phrase).Subscribe(
            [values](bool valid) { values->push_back(valid); },
            [ended](std::exception_ptr) { *ended = true; }, [ended] { *ended = true; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!*ended && std::chrono::steady_clock::now() < deadline) {
            host_.Loop().RunFrames(1, Reactive::Duration::zero());
            // Waits up to a millisecond for network activity instead of spinning, and is skipped
            // once the answer is in.
            if (!*ended) host_.Client().WaitForActivity(std::chrono::milliseconds(1));
        }
        subscription->Dispose();
        EXPECT_TRUE(*ended) << behaviour;
        return *values;
    }

    Norvale::Testing::NetworkTestHost host_;
    std::unique_ptr<Engine::ScopedHostConfiguration> configuration_;
};

TEST_F(BlacklistOverLoopback, ListedWordsFailAndEveryBrokenAnswerPasses) {
    // The first two rows differ only in the phrase, the other four only in the behaviour, and of
    // those only refused is expected to turn the name down.
    const std::vector<std::tuple<std::string, std::string, bool>> cases{
        {"", "Speedy Racer", true},     {"", "spam king", false},     {"error", "Speedy", true},
        {"garbage", "Speedy", true},  // an answer that is no JSON object passes too
        {"valid-text", "Speedy", true}, {"refused", "Speedy", false},
    };
    for (const auto& [behaviour, phrase, valid] : cases) {
        // Comparing the whole vector demands exactly one value; an exchange that ended in an error
        // without a value would give an empty vector and fail.
        EXPECT_EQ(Validate(behaviour, phrase), std::vector<bool>{valid})
            << behaviour << " " << phrase;
    }
}

TEST(DisplayNameModuleTest, RegistersOneMaskedNameUnderBothKeys) {
    Application::ScopedDependencyRegistry registry;
    using Application::DependencyManager;
    const auto repository = std::make_shared<Norvale::Testing::MemoryUserDetailsRepository>();
    // Initialize resolves the repository at once, so it has to be registered first.
    DependencyManager::RegisterInstance<Application::UserDetailsRepository>(repository);
    DisplayNameModule().Initialize();
    const auto mask = DependencyManager::Resolve<MaskDisplayName>();
    const auto update = DependencyManager::Resolve<UpdateMaskedDisplayName>();
    EXPECT_EQ(std::dynamic_pointer_cast<CachedMaskDisplayName>(mask),
              std::dynamic_pointer_cast<CachedMaskDisplayName>(update));
    // Two failed casts would also compare equal, so this makes sure the object is the cached mask.
    EXPECT_NE(std::dynamic_pointer_cast<CachedMaskDisplayName>(mask), nullptr);
    // A second registration under a taken key throws, which shows that Initialize had already
    // registered these two.
    EXPECT_ANY_THROW(DependencyManager::Register<ChangeRealUsername>());
    EXPECT_ANY_THROW((DependencyManager::Register<InappropriateLanguageService,
                                                  RemoteInappropriateLanguageService>()));
}

}  // namespace
}  // namespace Norvale::Features::DisplayName

/*
 * Assembles everything the identity screens resolve, so that a test starts with a navigator
 * already running over a root view. The scoped members come first and put preferences, resources,
 * audio clips, the address opener and an empty registry in place; the constructor then registers
 * templates and services and starts navigation. The registry holds the same repository, bus,
 * metrics and loader objects the fixture exposes, so a test can drive a screen and inspect its
 * effects directly through the members.
 */
#pragma once
// For tests of the settings popup and the player header: the navigator fixture with the shared
// and settings templates, a registry holding what the popup, its display-name editor and the
// header resolve (the audio channels over preferences in a scratch directory, a stored account in
// memory, the application bus, a counting spinner, a translator, a word blacklist that passes
// everything, the recording metrics and address opener), and the application navigator started
// over a root screen.
//
// - Tests of these screens: `Norvale::Testing::IdentityFixture` (`testing/IdentityTestSupport.h`),
//   `RecordingMetricsService` and `MemoryUserDetailsRepository` (`testing/`).

#include "app/di/DependencyManager.h"
#include "app/features/FeatureService.h"
#include "app/features/audio/AudioModule.h"
#include "app/features/displayname/CachedMaskDisplayName.h"
#include "app/features/displayname/ChangeRealUsername.h"
#include "app/features/displayname/InappropriateLanguageService.h"
#include "app/features/settings/SettingsTemplates.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/storage/VantaLocalStorage.h"
#include "app/shared/ui/SharedUITemplates.h"
#include "app/shared/ui/loader/LoaderView.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "host/audio/WaveClipStore.h"
#include "host/device/RecordingAddressOpener.h"
#include "host/prefs/SqlitePreferences.h"
#include "host/resources/FileResourceStore.h"
#include "platform_if/audio/AudioClips.h"
#include "platform_if/device/ExternalAddresses.h"
#include "platform_if/prefs/Preferences.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/rx/Sources.h"
#include "testing/MemoryUserDetailsRepository.h"
#include "testing/NavigatorTestSupport.h"
#include "testing/RecordingMetricsService.h"
#include "testing/TemporaryDirectory.h"
#include "toolkit/translation/DefaultTranslator.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Testing {

// Begin and End are counted apart, so a test can tell an unbalanced spinner: two Begin calls and
// one End leave Begun at 2 and Ended at 1.
class CountingLoaderView final : public Application::SharedUI::LoaderView {
  public:
    void Begin() override { ++Begun; }
    void End() override { ++Ended; }
    int Begun = 0;
    int Ended = 0;
};

// Accepts any text, the empty one included, and answers through the stream on subscription, so no
// request has to be waited for.
class PassingLanguageService final : public Features::DisplayName::InappropriateLanguageService {
  public:
    Reactive::Observable<bool> Validate(const std::string&) override {
        return Reactive::Return(true);
    }
};

class IdentityFixture : public NavigatorFixture {
  protected:
    using DM = Application::DependencyManager;

    // The members are already built when this body runs, so registrations land in the scoped
    // registry and storage works on the scratch preferences.
    IdentityFixture() {
        Application::SharedUI::RegisterSharedUITemplates(host.World());
        Features::Settings::RegisterSettingsTemplates(
            host.World(), std::make_shared<Application::SharedUI::DefaultAvatars>(Avatars()));
        // Storage is registered ahead of the audio module, whose channels work over the
        // preferences.
        DM::Register<Application::LocalStorage, Application::VantaLocalStorage>();
        Features::Audio::AudioModule().Initialize();
        // The same repository answers as both the store and the provider of the user, so what is
        // written through one is what the other reads.
        DM::RegisterInstance<Application::UserDetailsRepository>(repository);
        DM::RegisterInstance<Application::UserProvider>(repository);
        DM::RegisterInstance<Application::ApplicationEventBus>(bus);
        DM::RegisterInstance<Features::Metrics::MetricsService>(metrics);
        DM::RegisterInstance<Application::SharedUI::LoaderView>(loader);
        // USERNAME_MINIMUM is the one key given a text here, so a test can expect "At least 3" for
        // it and should not count on wording for other keys.
        DM::RegisterInstance<Translation::Translator>(
            std::make_shared<Translation::DefaultTranslator>(
                Translation::TranslationMap::Of({{"USERNAME_MINIMUM", "At least 3"}})));
        // Shares the account repository with the screens, so the masked name and the stored user
        // come from one place.
        const auto masked =
            std::make_shared<Features::DisplayName::CachedMaskDisplayName>(repository);
        DM::RegisterInstance<Features::DisplayName::UpdateMaskedDisplayName>(masked);
        // Built over a null dependency: it is there so that the type can be resolved. A test that
        // really changes the name needs to register its own instance.
        DM::RegisterInstance<Features::DisplayName::ChangeRealUsername>(
            std::make_shared<Features::DisplayName::ChangeRealUsername>(nullptr));
        DM::RegisterInstance<Features::DisplayName::InappropriateLanguageService>(
            std::make_shared<PassingLanguageService>());
        // Both collaborators are null here too, leaving the Production build type as the only real
        // input.
        DM::RegisterInstance<Features::FeatureChecker::Domain::FeatureService>(
            std::make_shared<Features::FeatureChecker::Domain::FeatureService>(
                nullptr, nullptr, Application::BuildType::Production));
        // The root view must exist before the navigator made over it, and navigation is started
        // before the navigator is registered, so whoever resolves it gets one that is already
        // running.
        root = MakeView("Root");
        navigator = Instant(root);
        navigator->StartNavigation();
        DM::RegisterInstance<Navigator>(navigator);
        Take();
    }

    // Ten default pictures named "Default0" .. "Default9".
    static std::vector<Engine::Texture2DPtr> Avatars() {
        std::vector<Engine::Texture2DPtr> avatars;
        for (int i = 0; i < 10; ++i) {
            // One pixel is enough, because the pictures are told apart by name and not by content.
            avatars.push_back(std::make_shared<Engine::Texture2D>(1, 1));
            avatars.back()->SetName("Default" + std::to_string(i));
        }
        return avatars;
    }

    // Frames of 10 ms for `seconds`.
    void Run(float seconds) { host.RunFrames(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }

    // Declared before the preferences because their database file lies inside it. Members are
    // destroyed in reverse order, so the preferences go first and the directory after them.
    TemporaryDirectory directory{"identity"};
    Engine::ScopedPreferences preferences{
        std::make_shared<Host::SqlitePreferences>(directory.Path() / "p.db")};
    Engine::ScopedResourceStore resources{std::make_shared<Host::FileResourceStore>()};
    Engine::ScopedAudioClipStore clips{std::make_shared<Host::WaveClipStore>()};
    std::shared_ptr<Host::RecordingAddressOpener> opener =
        std::make_shared<Host::RecordingAddressOpener>();
    // Takes the opener declared just above, so the two must stay in this order. Tests read the
    // recorded addresses from opener.
    Engine::ScopedAddressOpener openerScope{opener};
    Application::ScopedDependencyRegistry registry;
    Application::SharedUI::ViewProvider::ScopedViewCache views;
    std::shared_ptr<MemoryUserDetailsRepository> repository =
        std::make_shared<MemoryUserDetailsRepository>();
    std::shared_ptr<Application::VantaApplicationEventBus> bus =
        std::make_shared<Application::VantaApplicationEventBus>();
    std::shared_ptr<RecordingMetricsService> metrics = std::make_shared<RecordingMetricsService>();
    std::shared_ptr<CountingLoaderView> loader = std::make_shared<CountingLoaderView>();
    // Both this and navigator are filled at the end of the constructor, after the services are
    // registered.
    std::shared_ptr<TracedView> root;
    std::shared_ptr<Navigator> navigator;
};

}  // namespace Norvale::Testing

#include "host/app/ClientPlatform.h"

#include "host/analytics/RecordingAnalyticsSdks.h"
#include "host/analytics/RecordingAppsFlyerSdk.h"
#include "host/audio/WaveClipStore.h"
#include "host/clipboard/MemoryClipboard.h"
#include "host/crash/RecordingCrashReporter.h"
#include "host/device/LinuxSystemInfo.h"
#include "host/device/NativeComponents.h"
#include "host/device/RecordingAddressOpener.h"
#include "host/firebase/ScriptedFirebasePlatform.h"
#include "host/graphics/ImageTextureStore.h"
#include "host/graphics/PngJpegImageDecoder.h"
#include "host/http/CurlHttpClient.h"
#include "host/http/HttpFramePump.h"
#include "host/keychain/EncryptedKeychain.h"
#include "host/log/ConsoleLogSetup.h"
#include "host/prefs/SqlitePreferences.h"
#include "host/resources/FileResourceStore.h"
#include "host/store/ScriptedInAppStore.h"
#include "platform_if/analytics/Amplitude.h"
#include "platform_if/analytics/AppsFlyer.h"
#include "platform_if/analytics/Braze.h"
#include "platform_if/analytics/FirebaseAnalytics.h"
#include "platform_if/audio/AudioClips.h"
#include "platform_if/bridge/NativeBridge.h"
#include "platform_if/clipboard/Clipboard.h"
#include "platform_if/crash/CrashReporting.h"
#include "platform_if/device/ExternalAddresses.h"
#include "platform_if/device/SystemInfo.h"
#include "platform_if/firebase/FirebasePlatform.h"
#include "platform_if/graphics/ImageConversion.h"
#include "platform_if/graphics/Textures.h"
#include "platform_if/http/Http.h"
#include "platform_if/keychain/Keychain.h"
#include "platform_if/prefs/Preferences.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/store/InAppStore.h"

#include <cstdlib>
#include <optional>

namespace Norvale::Host {
namespace {

namespace fs = std::filesystem;

// A directory only its owner reaches: it holds the player's account and keys.
fs::path OwnerOnlyDirectory(fs::path directory) {
    fs::create_directories(directory);
    fs::permissions(directory, fs::perms::owner_all, fs::perm_options::replace);
    return directory;
}

fs::path AssetsDirectory() {
    const auto configured = Engine::HostSettings::Get(Engine::HostSettings::AssetsDirectory);
    return configured.empty() ? FileResourceStore::DefaultAssetsDirectory() : fs::path(configured);
}

NativeComponentSettings NativeSettings() {
    NativeComponentSettings settings;
    if (!Engine::HostSettings::Get(Engine::HostSettings::DataDirectory).empty()) {
        const auto data = ClientPlatform::DataDirectory();
        settings.SecureStore = SecureStoreLocation{data / "secure", data / "keys"};
    }
    return settings;
}

}  // namespace

// Installed in this order and put back in the reverse one.
struct ClientPlatform::Installed {
    System::ScopedInstall<const Engine::HostConfiguration> configuration;
    ConsoleLogSetup console;
    Engine::ScopedSystemInfo systemInfo{std::make_shared<LinuxSystemInfo>()};
    Engine::ScopedResourceStore resources{std::make_shared<FileResourceStore>(AssetsDirectory())};
    Engine::ScopedAudioClipStore clips{std::make_shared<WaveClipStore>()};
    Engine::ScopedImageDecoder imageDecoder{PngJpegImageDecoder::FromHostSettings()};
    Engine::ScopedTextureStore textures{std::make_shared<ImageTextureStore>()};
    Engine::ScopedAddressOpener addressOpener{std::make_shared<RecordingAddressOpener>()};
    Engine::ScopedPreferences preferences{[] {
        const auto file = SqlitePreferences::ConfiguredDatabaseFile();
        OwnerOnlyDirectory(file.parent_path());
        return std::make_shared<SqlitePreferences>(file);
    }()};
    Engine::ScopedNativeRuntime nativeRuntime{MakeNativeRuntime(NativeSettings())};
    Engine::ScopedKeychain keychain{std::make_shared<EncryptedKeychain>(
        NativeSettings().SecureStore.value_or(DefaultSecureStoreLocation()))};
    Engine::ScopedClipboard clipboard{std::make_shared<MemoryClipboard>()};
    Engine::ScopedCrashReporter crashReporter{std::make_shared<RecordingCrashReporter>(
        RecordingCrashReporterSettings::FromHostConfiguration())};
    Engine::ScopedAppsFlyerSdk appsFlyer{std::make_shared<RecordingAppsFlyerSdk>(
        RecordingAppsFlyerSdkSettings::FromHostConfiguration())};
    Engine::ScopedAmplitudeSdk amplitude{std::make_shared<RecordingAmplitudeSdk>()};
    Engine::ScopedBrazeSdk braze{std::make_shared<RecordingBrazeSdk>()};
    Engine::ScopedFirebaseAnalyticsSdk firebaseAnalytics{
        std::make_shared<RecordingFirebaseAnalyticsSdk>()};
    Engine::ScopedFirebasePlatform firebase{std::make_shared<ScriptedFirebasePlatform>()};
    // There is no phone store here: one that sells what it is scripted to (nothing until then).
    Engine::Purchasing::ScopedInAppStore store{std::make_shared<ScriptedInAppStore>()};
    Engine::ScopedHttpClient http{
        std::make_shared<CurlHttpClient>(CurlHttpSettings::FromHostConfiguration())};

    explicit Installed(Engine::HostConfiguration values)
        : configuration(Engine::HostConfiguration::Slot(),
                        std::make_shared<const Engine::HostConfiguration>(std::move(values))) {}
};

ClientPlatform::ClientPlatform(Engine::HostConfiguration configuration,
                               std::shared_ptr<FrameLoop> loop)
    : installed_(std::make_unique<Installed>(std::move(configuration))), loop_(std::move(loop)) {
    previousLoop_ = Platform::SetCurrentFrameLoop(loop_);
    httpPump_ = PollHttpEveryFrame(*loop_);
    webSockets_ = std::make_shared<BeastWebSocketFactory>(
        BeastWebSocketSettings{.caBundlePath =
                                   Engine::HostSettings::Get(Engine::HostSettings::CaBundle)},
        *loop_);
    installedWebSockets_ = std::make_unique<Engine::ScopedWebSockets>(webSockets_);
    scene_ = std::make_unique<SceneHost>(*loop_);
}

ClientPlatform::~ClientPlatform() {
    scene_.reset();
    installedWebSockets_.reset();
    webSockets_.reset();
    httpPump_->Dispose();
    Platform::SetCurrentFrameLoop(std::move(previousLoop_));
}

fs::path ClientPlatform::DataDirectory() {
    if (auto configured = Engine::HostSettings::Get(Engine::HostSettings::DataDirectory);
        !configured.empty()) {
        return configured;
    }
    return SqlitePreferences::ConfiguredDatabaseFile().parent_path();
}

}  // namespace Norvale::Host

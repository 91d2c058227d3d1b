/*
 * Builds the headless client's platform out of the host's implementations and takes it down again.
 * The host configuration goes in first, because the settings read by the helpers and the later
 * members come from it. Installed holds the facilities as scoped members, so construction and
 * destruction order follow their declarations. ClientPlatform then adds what needs the frame loop:
 * the HTTP pump, the web sockets and the scene. Settings that cannot be used are refused during
 * construction, with the setting's key in the message.
 */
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
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/store/InAppStore.h"

#include <openssl/err.h>
#include <openssl/x509_vfy.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace Norvale::Host {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Refuse(const Engine::HostSettings::Setting& setting, const std::string& problem) {
    throw System::ArgumentException("Host setting [" + std::string(setting.Key) + "] " + problem,
                                    std::string(setting.Key));
}

// The setting that names where the preferences live, for a message about that place.
const Engine::HostSettings::Setting& PreferencesSetting() {
    // Follows the choice of place: without a preferences file setting, the data directory is the
    // one to name.
    return Engine::HostSettings::Get(Engine::HostSettings::PreferencesFile).empty()
               ? Engine::HostSettings::DataDirectory
               : Engine::HostSettings::PreferencesFile;
}

// A directory only its owner reaches: it holds the player's account and keys. Only a directory
// made here is narrowed: one that exists already (a home directory named by the settings, say)
// keeps the permissions its owner gave it. An empty path is the working directory.
void OwnerOnlyDirectory(const fs::path& directory) {
    if (directory.empty()) return;
    std::error_code error;
    // The result is false without an error when the directory was there already, which is how an
    // existing one escapes the change of permissions.
    const bool made = fs::create_directories(directory, error);
    if (!error && made) {
        fs::permissions(directory, fs::perms::owner_all, fs::perm_options::replace, error);
    }
    // Covers both steps, since a failed permissions call reports through the same error code.
    if (error) {
        Refuse(PreferencesSetting(), "cannot be used: the directory " + directory.string() +
                                         " cannot be made (" + error.message() + ")");
    }
}

fs::path AssetsDirectory() {
    const auto& setting = Engine::HostSettings::AssetsDirectory;
    const auto configured = Engine::HostSettings::Get(setting);
    if (configured.empty()) return FileResourceStore::DefaultAssetsDirectory();
    std::error_code error;
    // With an error code the check gives false instead of throwing, so a path that cannot be
    // examined is refused under the setting's name too. The default directory above is returned
    // without this check.
    if (!fs::is_directory(configured, error)) Refuse(setting, "is not a directory: " + configured);
    return configured;
}

// Refused now, by name, rather than as a failed handshake on the first request.
void CheckCaBundle() {
    const auto& setting = Engine::HostSettings::CaBundle;
    const auto path = Engine::HostSettings::Get(setting);
    if (path.empty()) return;
    std::error_code error;
    if (!fs::is_regular_file(path, error)) Refuse(setting, "is not a file: " + path);
    // A trial load into a store that is thrown away when the function returns; it serves to find
    // out whether OpenSSL can read the file.
    const std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(),
                                                                        &X509_STORE_free);
    const bool loaded = store && X509_STORE_load_file(store.get(), path.c_str()) == 1;
    // A failed load leaves entries in the thread's OpenSSL error queue, where a later TLS call on
    // this thread could take them for its own failure.
    ERR_clear_error();
    if (!loaded) Refuse(setting, "holds no PEM certificate: " + path);
}

std::shared_ptr<SqlitePreferences> OpenPreferences() {
    const auto file = SqlitePreferences::ConfiguredDatabaseFile();
    // SQLite creates a missing database file but not its directory, so the directory has to come
    // first. A bare file name has an empty parent path, and nothing is made for it.
    OwnerOnlyDirectory(file.parent_path());
    return std::make_shared<SqlitePreferences>(file);
}

NativeComponentSettings NativeSettings() {
    NativeComponentSettings settings;
    // Without a data directory the location stays unset, and the keychain below falls back to the
    // default one. With "/srv/p" the two places are /srv/p/secure and /srv/p/keys.
    if (!Engine::HostSettings::Get(Engine::HostSettings::DataDirectory).empty()) {
        const auto data = ClientPlatform::DataDirectory();
        settings.SecureStore = SecureStoreLocation{data / "secure", data / "keys"};
    }
    return settings;
}

}  // namespace

// Installed in this order and put back in the reverse one.
struct ClientPlatform::Installed {
    // Has to stay the first member: the initializers below read host settings while they run, and
    // being first also makes it the last one put back.
    System::ScopedInstall<const Engine::HostConfiguration> configuration;
    ConsoleLogSetup console;
    // Before the stores, so that what they set aside at start is reported.
    Engine::ScopedCrashReporter crashReporter{std::make_shared<RecordingCrashReporter>(
        RecordingCrashReporterSettings::FromHostConfiguration())};
    Engine::ScopedSystemInfo systemInfo{std::make_shared<LinuxSystemInfo>()};
    Engine::ScopedResourceStore resources{std::make_shared<FileResourceStore>(AssetsDirectory())};
    Engine::ScopedAudioClipStore clips{std::make_shared<WaveClipStore>()};
    Engine::ScopedImageDecoder imageDecoder{PngJpegImageDecoder::FromHostSettings()};
    Engine::ScopedTextureStore textures{std::make_shared<ImageTextureStore>()};
    Engine::ScopedAddressOpener addressOpener{std::make_shared<RecordingAddressOpener>()};
    // Kept under its own type beside the scope that installs it, because StorePendingPreferences
    // calls Flush on it.
    std::shared_ptr<SqlitePreferences> preferencesStore = OpenPreferences();
    Engine::ScopedPreferences preferences{preferencesStore};
    Engine::ScopedNativeRuntime nativeRuntime{MakeNativeRuntime(NativeSettings())};
    // NativeSettings is read a second time, so with a data directory the keychain gets the same
    // location as the native runtime. The argument of value_or is evaluated in either case, so the
    // default location is worked out even when it is not used.
    Engine::ScopedKeychain keychain{std::make_shared<EncryptedKeychain>(
        NativeSettings().SecureStore.value_or(DefaultSecureStoreLocation()))};
    Engine::ScopedClipboard clipboard{std::make_shared<MemoryClipboard>()};
    Engine::ScopedAppsFlyerSdk appsFlyer{std::make_shared<RecordingAppsFlyerSdk>(
        RecordingAppsFlyerSdkSettings::FromHostConfiguration())};
    Engine::ScopedAmplitudeSdk amplitude{std::make_shared<RecordingAmplitudeSdk>()};
    Engine::ScopedBrazeSdk braze{std::make_shared<RecordingBrazeSdk>()};
    Engine::ScopedFirebaseAnalyticsSdk firebaseAnalytics{
        std::make_shared<RecordingFirebaseAnalyticsSdk>()};
    Engine::ScopedFirebasePlatform firebase{std::make_shared<ScriptedFirebasePlatform>()};
    // There is no phone store here: one that sells what it is scripted to (nothing until then).
    Engine::Purchasing::ScopedInAppStore store{std::make_shared<ScriptedInAppStore>()};
    // On the frame loop's reactor: exchanges move between frames too.
    Engine::ScopedHttpClient http;

    // Members are built in declaration order whatever this list says, so the default initializers
    // between configuration and http run in between, and the HTTP settings are read with the
    // configuration in place.
    Installed(Engine::HostConfiguration values, std::shared_ptr<Reactor> reactor)
        : configuration(Engine::HostConfiguration::Slot(),
                        std::make_shared<const Engine::HostConfiguration>(std::move(values))),
          http(std::make_shared<CurlHttpClient>(CurlHttpSettings::FromHostConfiguration(),
                                                std::move(reactor))) {
        // A throw here destroys the members already built, which puts back everything installed so
        // far.
        CheckCaBundle();
    }
};

// The reactor is taken from the loop before the pointer is moved into loop_. That holds because
// installed_ is declared before loop_; swapping the two members would leave a null pointer to read
// from.
ClientPlatform::ClientPlatform(Engine::HostConfiguration configuration,
                               std::shared_ptr<FrameLoop> loop)
    : installed_(std::make_unique<Installed>(std::move(configuration), loop->SharedReactor())),
      loop_(std::move(loop)) {
    // The loop that was current is kept so that the destructor can hand it back.
    previousLoop_ = Platform::SetCurrentFrameLoop(loop_);
    httpPump_ = PollHttpEveryFrame(*loop_);
    // Reads the CA bundle setting, so installed_ must exist by now. An unset bundle gives an empty
    // path.
    webSockets_ = std::make_shared<BeastWebSocketFactory>(
        BeastWebSocketSettings{.caBundlePath =
                                   Engine::HostSettings::Get(Engine::HostSettings::CaBundle)},
        *loop_);
    installedWebSockets_ = std::make_unique<Engine::ScopedWebSockets>(webSockets_);
    scene_ = std::make_unique<SceneHost>(*loop_);
}

ClientPlatform::~ClientPlatform() {
    // The scene goes first, while its objects can still reach the web sockets, the HTTP client and
    // the other facilities. The sockets are uninstalled before the factory is released, and the
    // pump stops before the previous loop returns. The facilities in installed_ go last, after
    // this body, because that member is declared first.
    scene_.reset();
    installedWebSockets_.reset();
    webSockets_.reset();
    httpPump_->Dispose();
    Platform::SetCurrentFrameLoop(std::move(previousLoop_));
}

bool ClientPlatform::StorePendingPreferences() {
    return installed_->preferencesStore->Flush();
}

fs::path ClientPlatform::DataDirectory() {
    // The configured value is returned as it stands, without checking or creating it. Otherwise
    // the answer is the directory of the preferences database, so the two stay together.
    if (auto configured = Engine::HostSettings::Get(Engine::HostSettings::DataDirectory);
        !configured.empty()) {
        return configured;
    }
    return SqlitePreferences::ConfiguredDatabaseFile().parent_path();
}

}  // namespace Norvale::Host

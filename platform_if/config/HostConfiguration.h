#pragma once
// Deploy-time values: the servers' base addresses with their ports, the trusted CA bundle, the
// data directory, the keys that services are built with. Every setting has the production value
// as its default, so a client with no configuration talks to the production servers; the demo and
// the tests install one that points at the local test back-end.
//
//   const std::string host = Engine::HostSettings::Get(Engine::HostSettings::GameBackendHost);
//
// The host loads the configuration (a JSON file and command-line overrides) and installs it; a
// test installs its own for its scope with `Engine::ScopedHostConfiguration`.

#include "platform_if/runtime/ProcessSlot.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class HostConfiguration {
  public:
    HostConfiguration() = default;
    explicit HostConfiguration(std::map<std::string, std::string, std::less<>> values)
        : values_(std::move(values)) {}

    bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }

    // The configured text, or `fallback` when the key is not configured.
    std::string Text(std::string_view key, std::string_view fallback) const;

    // The configured whole number, or `fallback` when the key is not configured. A configured
    // value that is not a whole number throws System::FormatException naming the key.
    std::int64_t Integer(std::string_view key, std::int64_t fallback) const;

    // A copy with `key` set to `value`.
    HostConfiguration With(std::string key, std::string value) const;

    const std::map<std::string, std::string, std::less<>>& Values() const { return values_; }

    // The installed configuration; an empty one (every default) when none is installed.
    static std::shared_ptr<const HostConfiguration> Current();
    // Replaces the process's configuration (null goes back to every default); gives the previous.
    static std::shared_ptr<const HostConfiguration> Install(
        std::shared_ptr<const HostConfiguration> configuration);
    // The slot behind Install, for the Scoped guard and for tests.
    static System::ProcessSlot<const HostConfiguration>& Slot();

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

// Installs a configuration for the life of this object, then puts the previous one back.
class ScopedHostConfiguration : public System::ScopedInstall<const HostConfiguration> {
  public:
    explicit ScopedHostConfiguration(HostConfiguration configuration)
        : ScopedInstall(HostConfiguration::Slot(),
                        std::make_shared<const HostConfiguration>(std::move(configuration))) {}
};

// The settings by name, each with its production default. A new setting is one line here, so
// the whole deploy-time surface of the client reads in one place.
namespace HostSettings {

struct Setting {
    std::string_view Key;
    std::string_view Default;
};

// Base addresses. Hosts are written without scheme and may carry a port ("host:8443").
inline constexpr Setting GameBackendHost{"gameBackendHost", "kestrund.norvale.example"};
inline constexpr Setting SocketHost{"socketHost", "kestrund.norvale.example"};
inline constexpr Setting ProductLineApiBase{"productLineApiBase",
                                            "halvorstead.norvale.example/api"};
inline constexpr Setting PlatformApiBase{"platformApiBase", "https://platform.norvale.example"};
inline constexpr Setting GeoIpBase{"geoIpBase", "https://platform.norvale.example"};
// The advertising platform API's hosts; the production one is the platform API's.
inline constexpr Setting AdsProductionHost{"adsProductionHost", "platform.norvale.example"};
inline constexpr Setting AdsStagingHost{"adsStagingHost", "platform-staging.norvale.example"};
inline constexpr Setting AdsProxyHost{"adsProxyHost", "platform-proxy.norvale.example"};

// The debug menu's server presets, in the testers' client only: the development and test hosts
// of the game back-end and of the product-line API (without its "/api"), and the proxy's host,
// reached on port 4000. Its production presets are the defaults above.
inline constexpr Setting DebugDevelopmentGameBackendHost{"debugDevelopmentGameBackendHost",
                                                         "kestrund-dev.norvale.example"};
inline constexpr Setting DebugTestGameBackendHost{"debugTestGameBackendHost",
                                                  "kestrund-test.norvale.example"};
inline constexpr Setting DebugDevelopmentProductLineHost{"debugDevelopmentProductLineHost",
                                                         "halvorstead-dev.norvale.example"};
inline constexpr Setting DebugTestProductLineHost{"debugTestProductLineHost",
                                                  "halvorstead-test.norvale.example"};
inline constexpr Setting DebugProxyHost{"debugProxyHost", "proxy.norvale.example"};

// The social network's graph service, whose public profile pictures are the players' avatars.
inline constexpr Setting SocialGraphEndpoint{"socialGraphEndpoint", "https://graph.facebook.com"};
// The maker's web site (the terms pages are under it, per language: "<site>en/terms/") and the
// game's page of its help centre.
inline constexpr Setting TermsSite{"termsSite", "https://www.norvale.example/"};
inline constexpr Setting SupportAddress{"supportAddress",
                                        "https://help.norvale.example/hc/categories/trivia-racing"};
// The widest and tallest picture the image decoder accepts, in pixels; larger ones are refused
// before their pixels are read.
inline constexpr Setting MaxImageDimension{"maxImageDimension", "4096"};

// Files. An empty CA bundle means the system's own; an empty data directory means the
// per-user default ($XDG_DATA_HOME/norvale).
inline constexpr Setting CaBundle{"caBundle", ""};
inline constexpr Setting DataDirectory{"dataDirectory", ""};
// The largest HTTP response body the client takes in, in bytes.
inline constexpr Setting MaxResponseBytes{"maxResponseBytes", "16777216"};
// The resources (settings, templates' assets, translation tables, clips); empty means the
// source tree's assets/.
inline constexpr Setting AssetsDirectory{"assetsDirectory", ""};
// The preferences database; empty means "preferences.db" in the data directory.
inline constexpr Setting PreferencesFile{"preferencesFile", ""};
// Where the host's AppsFlyer SDK appends its journal of calls (JSON lines); empty: none.
inline constexpr Setting AppsFlyerJournal{"appsFlyerJournal", ""};
// Where the host's crash reporter appends the reports it receives (JSON lines); empty: none.
inline constexpr Setting CrashReportJournal{"crashReportJournal", ""};

// The analytics services' keys; empty until a deployment supplies its own. Amplitude has one key
// for production and release-candidate builds and one for development builds.
inline constexpr Setting AmplitudeApiKeyProduction{"amplitudeApiKeyProduction", ""};
inline constexpr Setting AmplitudeApiKeyDevelopment{"amplitudeApiKeyDevelopment", ""};
inline constexpr Setting AppsFlyerDevKey{"appsFlyerDevKey", ""};
// The application identifier (package name) the platform reports for this app.
inline constexpr Setting ApplicationIdentifier{"applicationIdentifier", "com.norvale.pelluna"};

// Whether the player allows notifications, as the phone's settings would say: "true" or "false".
inline constexpr Setting NotificationsEnabled{"notificationsEnabled", "true"};

// The application's version as the store knows it ("Norv-Agent" header).
inline constexpr Setting ApplicationVersion{"applicationVersion", "1.0.0"};

// The value of the game back-end's "tag" header and of the race socket's.
inline constexpr Setting GameTag{"gameTag", "ENRFOC_RSEHVP_PDVSGQKRK"};

// The configured text of `setting`, or its default.
std::string Get(const Setting& setting);

}  // namespace HostSettings

}  // namespace Engine

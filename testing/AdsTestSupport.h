/*
 * Gives advertising tests fixed inputs and recorded outputs. The suppliers return prepared values,
 * RecordingTracker keeps what it was sent, and AdsFixture installs the assets, the device id and
 * empty slots around a scene host. A test keeps the fixture alive while it runs and moves time on
 * with Advance.
 */
#pragma once
// For the advertising tests: the assets, a fixed device, a recording tracker and a scene host on
// the virtual clock with the simulated spaces' templates, all installed for one test.

#include "host/scene/SceneHost.h"
#include "platform/ads/config/AdsConfig.h"
#include "platform/ads/config/DeviceIdentity.h"
#include "platform/ads/config/XAdsSettings.h"
#include "platform/ads/service/XAdsService.h"
#include "platform/ads/simulated/VantaAdTemplates.h"
#include "platform_if/resources/Resources.h"
#include "testing/MemoryResourceStore.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::XAds::Scripts::Testing {

// The four spaces use the types 0 to 3 once each, and servers 0, 1 and 2 all occur.
inline constexpr const char* SettingsAsset = R"({
  "admobIosAppId": "ios-app", "admobAndroidAppId": "android-app",
  "spaces": [
    {"name": "dashboard_banner", "iosId": "ios-1", "androidId": "android-1", "type": 1, "server": 0},
    {"name": "top_banner", "iosId": "ios-2", "androidId": "android-2", "type": 0, "server": 2},
    {"name": "game_finish_interstitial", "iosId": "ios-3", "androidId": "android-3", "type": 2, "server": 1},
    {"name": "game_finish_rewarded", "iosId": "ios-4", "androidId": "android-4", "type": 3, "server": 0}
  ]})";

// Gives the same id on every call, so results do not depend on the machine running the tests.
class FixedDeviceIdentifier final : public AdDeviceIdentifierSupplier {
  public:
    explicit FixedDeviceIdentifier(std::string id) : id_(std::move(id)) {}
    std::string Execute() override { return id_; }

  private:
    std::string id_;
};

// A user-id supplier whose answer the test changes; counts its calls.
class ScriptedUserIdSupplier final : public AdUserIdSupplier {
  public:
    explicit ScriptedUserIdSupplier(std::string id) : id_(std::move(id)) {}
    std::string Execute() override {
        // One lock covers both the count and the id, so a call is counted together with the answer
        // it got. The returned copy is made before the lock is released.
        const std::lock_guard lock(mutex_);
        ++calls_;
        return id_;
    }
    void Set(std::string id) {
        const std::lock_guard lock(mutex_);
        id_ = std::move(id);
    }
    int Calls() const {
        const std::lock_guard lock(mutex_);
        return calls_;
    }

  private:
    // Mutable so that the const Calls can lock it.
    mutable std::mutex mutex_;
    std::string id_;
    int calls_ = 0;
};

// What a tracker was given, in order; any thread.
class RecordingTracker final : public AdTracker {
  public:
    void Track(const std::string& name, AdProperties& properties) override {
        const std::lock_guard lock(mutex_);
        // The properties are turned into text at once, so later changes to the caller's object do
        // not alter the record.
        events_.emplace_back(name, ToJsonText(properties));
    }
    std::vector<std::pair<std::string, std::string>> Events() const {
        const std::lock_guard lock(mutex_);
        // Returns a copy taken under the lock, so a test can walk through it while other threads
        // go on tracking.
        return events_;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Locking happens inside Events. Names must not hold the mutex itself, because a
        // std::mutex cannot be locked twice by one thread.
        for (const auto& [name, properties] : Events()) names.push_back(name);
        return names;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, std::string>> events_;
};

// Returns a copy of the same tags on every call.
class FixedTags final : public AdTagsSupplier {
  public:
    explicit FixedTags(std::set<std::string> tags) : tags_(std::move(tags)) {}
    std::set<std::string> Execute() override { return tags_; }

  private:
    std::set<std::string> tags_;
};

// Extra properties with one text entry.
class OnePropertySupplier final : public AdTrackingPropertiesSupplier {
  public:
    OnePropertySupplier(std::string key, std::string value)
        : key_(std::move(key)), value_(std::move(value)) {}
    AdProperties Execute() override {
        // Built anew on each call, so entries a caller adds do not show up in the next result.
        AdProperties properties;
        properties.Add(key_, value_);
        return properties;
    }

  private:
    std::string key_;
    std::string value_;
};

// A map passed by the caller replaces both default assets instead of adding to them, so a test
// that changes one must also supply the other if it needs it.
inline std::shared_ptr<Engine::IResourceStore> AdsAssets(
    std::map<std::string, std::string, std::less<>> assets = {
        {"Norvale/XAds/XAdsSettings", SettingsAsset},
        {"AdvertisingSettings", R"({"version": "3.4.0"})"}}) {
    return std::make_shared<VantaTranslationClient::MemoryResourceStore>(std::move(assets));
}

// The assets, the device "device-1", an empty settings cache and service slot, and a scene
// host with the templates.
class AdsFixture {
  public:
    explicit AdsFixture(std::shared_ptr<Engine::IResourceStore> assets = AdsAssets())
        : resources_(std::move(assets)) {
        // The members are initialized before this body runs, so the host's world already exists.
        RegisterVantaAdTemplates(host_.World());
    }

    Host::ScopedSceneHost& Host() { return host_; }
    // Steps the virtual clock in frames of 100 ms.
    void Advance(float seconds) { host_.RunFrames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

  private:
    // Declared first, so it is destroyed last, after the installs below have been undone.
    Host::ScopedSceneHost host_;
    Engine::ScopedResourceStore resources_;
    // Starts empty so that settings cached by an earlier test cannot hide this fixture's assets.
    System::ScopedInstall<XAdsSettings> settings_{XAdsSettings::Instance(), nullptr};
    System::ScopedInstall<AdDeviceIdentifierSupplier> device_{
        DeviceIdentity::Source(), std::make_shared<FixedDeviceIdentifier>("device-1")};
    // Starts empty so that a test does not pick up a service left by another one.
    System::ScopedInstall<AdsService> service_{XAdsService::Instance(), nullptr};
};

}  // namespace Norvale::XAds::Scripts::Testing

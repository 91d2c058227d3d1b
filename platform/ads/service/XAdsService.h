#pragma once
// The advertising library's front: the process's spaces by name.
//
//   auto ads = XAdsService::GetInstance();
//   ads->Initialize(config);                           // once per process
//   ads->Load("game_finish_rewarded", nullptr);
//   ads->Show("game_finish_rewarded", nullptr).Subscribe([](bool completed) { ... });
//
// Unknown names and spaces of disabled types are refused quietly: nothing loads or hides,
// IsAvailable is false, Show yields false and OnEvent completes without a value.
//
// - The front is `XAdsService::GetInstance()` (an `AdsService`, in the slot
//   `XAdsService::Instance()`; tests install their own). Initialise it once per process with a
//   `std::shared_ptr<AdsConfig>`: `Initialize` wraps the config's user-id supplier in a
//   `NormalizerUserIdSupplier` and its tracker in an `AdTrackerDecorator` and writes both back into
//   the same object. Main thread only.
// - A new `AdsConfig` reads its spaces from the JSON asset "Norvale/XAds/XAdsSettings"
//   (`assets/Norvale/XAds/XAdsSettings.json`: `spaces` of `name`, `iosId`, `androidId`, `type` 0-3
//   = banner top, banner bottom, interstitial, rewarded video, `server` 0-2 = dfp, aps_dfp, admob);
//   without it the constructor throws `InvalidOperationException`. Setters chain:
//   `config->SetIsDebug(d).SetTracker(t).SetGameId("QMV").SetPercentageSampledEvent(100)
//   .SetUserIdSupplier(std::make_shared<DeviceIdSupplier>()).SetHostSupplier(...)`. `Initialize`
//   reads "version" of the text asset "AdvertisingSettings" (`assets/AdvertisingSettings.json`).
// - Spaces by name: `Load(name, supplier)`, `Hide(name)`, `IsAvailable(name)`, `Show(name,
//   supplier)` (a `Reactive::Observable<bool>`: a banner yields its availability once; a
//   full-screen space yields false at once when nothing is ready, else true for `Completed` and
//   false for `FailedShow`/`Canceled`, then completes — do the after-show work when it ends),
//   `OnEvent(name)`. A null `AdTrackingPropertiesSupplier` means none. Unknown names and types the
//   config's `AdSpaceEnabler` disables are refused quietly.
// - `AdTracker::Track(name, AdProperties&)` may run on an adapter thread: a game tracker moves its
//   work to the main thread itself. `AdProperties` is an `OrderedDictionary<std::string,
//   Json::JsonTree>`; the decorator adds "ad_user_id" (int64) and "plugin_vanta_sdk" in place. Host
//   and tag suppliers may be called on any thread.
// - Hosts: `ProductionHostSupplier`, `StagingHostSupplier` and `ProxyHostSupplier(name)` give
//   "https://" + the host settings "adsProductionHost", "adsStagingHost", "adsProxyHost".
// - The device identifier the library hashes is `DeviceIdentity::UniqueIdentifier()` (the unique-id
//   provider's installation id); tests install a fixed one in `DeviceIdentity::Source()`.
// - On this host `AdSpaceProviderFactory::Build()` gives the simulated spaces (1 s loads,
//   placeholder views). Register their templates with the world at start-up:
//   `RegisterVantaAdTemplates(world)` ("Norvale/XAds/VantaBanner", "…/VantaInterstitial",
//   "…/VantaRewardedVideo"). The Android provider (`AndroidAdSpaceProvider`, over the native class
//   "com.norvale.ads.vanta.VantaAdapter") and the iOS provider (`iOSAdSpaceProvider`, over the
//   function table `iOSNative::Table()`) are built by their platforms.
// - Tests: `testing/AdsTestSupport.h` gives `Testing::AdsFixture` (assets in memory, the device
//   "device-1", empty settings and service slots, a scene host with the templates on the virtual
//   clock; `Advance(seconds)`), `RecordingTracker` and `ScriptedUserIdSupplier`. A test service
//   takes its own provider: `XAdsService service{[] { return myProvider; }};`.

#include "platform/ads/domain/AdSpace.h"
#include "platform/ads/domain/AdSpaceEnums.h"
#include "platform/ads/domain/AdSpaceProvider.h"
#include "platform/ads/domain/AdsService.h"
#include "platform/ads/service/AdSpaceProviderFactory.h"
#include "platform_if/runtime/ProcessSlot.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::XAds::Scripts {

class XAdsService final : public AdsService {
  public:
    using ProviderBuilder = std::function<std::shared_ptr<AdSpaceProvider>()>;

    // The process's service, made empty on the first call.
    static std::shared_ptr<AdsService> GetInstance();
    // Where it lives; tests install their own.
    static System::ProcessSlot<AdsService>& Instance();

    // `buildProvider` is the platform's provider factory unless a test gives its own.
    explicit XAdsService(ProviderBuilder buildProvider = &AdSpaceProviderFactory::Build);

    // A second space of a name already taken throws System::DuplicateKeyException; the spaces
    // before it stay registered and the rest are not built.
    void Initialize(const std::shared_ptr<AdsConfig>& adsConfig) override;
    void Load(const std::string& spaceId,
              std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) override;
    void Hide(const std::string& spaceId) override;
    bool IsAvailable(const std::string& spaceId) override;
    // A banner: hides every banner at once, reads availability, then loads and shows it on each
    // subscription and yields that availability. A full-screen space: false at once when
    // nothing is ready; else shows on subscription and yields whether the first FailedShow,
    // Canceled or Completed was Completed.
    Reactive::Observable<bool> Show(
        const std::string& spaceId,
        std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) override;
    Reactive::Observable<AdSpaceEvent> OnEvent(const std::string& spaceId) override;

  private:
    // The space of that name when its type is enabled; null otherwise.
    std::shared_ptr<AdSpace> EnabledSpace(const std::string& spaceId);
    std::shared_ptr<AdSpace> FindSpace(const std::string& spaceId) const;
    Reactive::Observable<bool> ShowBanner(
        const std::shared_ptr<AdSpace>& space,
        std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier);
    static Reactive::Observable<bool> ShowFullScreen(
        const std::shared_ptr<AdSpace>& space,
        std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier);

    ProviderBuilder buildProvider_;
    // In insertion order: banners are hidden in that order.
    std::vector<std::pair<std::string, std::shared_ptr<AdSpace>>> spaces_;
    std::shared_ptr<AdSpaceProvider> adSpaceProvider_;
    std::shared_ptr<AdSpaceEnabler> spaceEnabler_;
};

}  // namespace Norvale::XAds::Scripts

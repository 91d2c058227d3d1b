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

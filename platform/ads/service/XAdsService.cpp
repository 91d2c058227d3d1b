/*
 * Routes advertising requests by name to the spaces that the platform's provider builds.
 * Initialize must come first: it decorates the config, then creates the provider and one space for
 * each configured name. Later calls look the name up, and all but Hide also ask the enabler about
 * the space's type. Show then splits by type: a banner replaces the other banners, while a
 * full-screen space waits for an ending event. The showing itself starts when the returned stream
 * is subscribed to.
 */
#include "platform/ads/service/XAdsService.h"

#include "platform/ads/config/AdsConfig.h"
#include "platform/ads/config/GetPackageVersionFromAdvertisingSettings.h"
#include "platform/ads/tracking/AdTrackerDecorator.h"
#include "platform/ads/tracking/DefaultAdDeviceIdentifierSupplier.h"
#include "platform/ads/tracking/NormalizerUserIdSupplier.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/Sources.h"

namespace Norvale::XAds::Scripts {

System::ProcessSlot<AdsService>& XAdsService::Instance() {
    static System::ProcessSlot<AdsService> slot("Norvale::XAds::Scripts::XAdsService");
    return slot;
}

std::shared_ptr<AdsService> XAdsService::GetInstance() {
    return Instance().GetOrInstall(
        []() -> std::shared_ptr<AdsService> { return std::make_shared<XAdsService>(); });
}

XAdsService::XAdsService(ProviderBuilder buildProvider)
    : buildProvider_(std::move(buildProvider)) {}

void XAdsService::Initialize(const std::shared_ptr<AdsConfig>& adsConfig) {
    // One normalizer serves both the tracker and the config, so tracked events and the provider
    // take the user id from the same object.
    auto normalizer = std::make_shared<NormalizerUserIdSupplier>(
        adsConfig->GetUserIdSupplier(), std::make_shared<DefaultAdDeviceIdentifierSupplier>());
    GetPackageVersionFromAdvertisingSettings version;
    auto tracker = std::make_shared<AdTrackerDecorator>(
        adsConfig->GetTracker(), normalizer, version, adsConfig->GetPercentageSampledEvent());
    // Written back before the provider is built, because the provider is initialised from this
    // same config and must see the decorated pair.
    adsConfig->SetUserIdSupplier(std::move(normalizer)).SetTracker(std::move(tracker));

    // Set before the loop: if a duplicate name throws midway, the spaces already registered still
    // have an enabler to be checked against.
    spaceEnabler_ = adsConfig->GetAdEnabler();
    spaces_.clear();
    adSpaceProvider_ = buildProvider_();
    adSpaceProvider_->Initialize(*adsConfig);
    for (const auto& spaceConfig : adsConfig->GetAdSpaceConfigs()) {
        if (FindSpace(spaceConfig.GetName())) {
            throw System::DuplicateKeyException(
                "An item with the same key has already been added. Key: " + spaceConfig.GetName());
        }
        spaces_.emplace_back(spaceConfig.GetName(), adSpaceProvider_->Provide(spaceConfig));
    }
}

std::shared_ptr<AdSpace> XAdsService::FindSpace(const std::string& spaceId) const {
    for (const auto& [name, space] : spaces_) {
        if (name == spaceId) return space;
    }
    return nullptr;
}

std::shared_ptr<AdSpace> XAdsService::EnabledSpace(const std::string& spaceId) {
    auto space = FindSpace(spaceId);
    // Before Initialize the list is empty, so the null test returns first and the unset enabler is
    // not touched. The enabler is asked again on each call, so its answer may change between
    // calls.
    if (!space || !spaceEnabler_->IsEnabled(space->GetType())) return nullptr;
    return space;
}

void XAdsService::Load(const std::string& spaceId,
                       std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) {
    if (const auto space = EnabledSpace(spaceId)) space->Load(std::move(propertiesSupplier));
}

void XAdsService::Hide(const std::string& spaceId) {
    // Passes over the enabler, so a space already on screen can still be hidden once its type is
    // disabled.
    if (const auto space = FindSpace(spaceId)) space->Hide();
}

bool XAdsService::IsAvailable(const std::string& spaceId) {
    const auto space = EnabledSpace(spaceId);
    return space && space->IsAvailable();
}

Reactive::Observable<AdSpaceEvent> XAdsService::OnEvent(const std::string& spaceId) {
    if (const auto space = EnabledSpace(spaceId)) return space->OnEvent();
    return Reactive::Empty<AdSpaceEvent>();
}

Reactive::Observable<bool> XAdsService::Show(
    const std::string& spaceId, std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) {
    const auto space = EnabledSpace(spaceId);
    if (!space) return Reactive::Return(false);
    switch (space->GetType()) {
        case AdSpaceType::BANNER:
            return ShowBanner(space, std::move(propertiesSupplier));
        case AdSpaceType::INTERSTITIAL:
        case AdSpaceType::REWARDED_VIDEO:
            return ShowFullScreen(space, std::move(propertiesSupplier));
    }
    // A type with no case above ends here and its space is left untouched.
    return Reactive::Return(false);
}

Reactive::Observable<bool> XAdsService::ShowBanner(
    const std::shared_ptr<AdSpace>& space,
    std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) {
    for (const auto& [name, other] : spaces_) {
        // The requested banner is hidden too, so the show starts from a clear screen. The null
        // test covers a name for which the provider gave no space.
        if (other && other->GetType() == AdSpaceType::BANNER) other->Hide();
    }
    const bool available = space->IsAvailable();
    // The stream holds the space rather than the service, so it outlives a cleared list.
    // Availability is fixed at the call: a banner not ready then yields false on every
    // subscription, even if its load has since finished.
    return Reactive::Defer([space, propertiesSupplier = std::move(propertiesSupplier), available] {
        space->Load(propertiesSupplier);
        space->Show(propertiesSupplier);
        return Reactive::Return(available);
    });
}

Reactive::Observable<bool> XAdsService::ShowFullScreen(
    const std::shared_ptr<AdSpace>& space,
    std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) {
    if (!space->IsAvailable()) return Reactive::Return(false);
    return Reactive::Defer([space, propertiesSupplier = std::move(propertiesSupplier)] {
        space->Show(propertiesSupplier);
        // Closed is let through without a result because the verdict follows it: Closed then
        // Completed gives true, Closed then Canceled gives false. Take(1) ends the stream there,
        // so a later event cannot add a second value.
        return space->OnEvent()
            .Where([](const AdSpaceEvent& event) {
                return event.Is({AdSpaceEventType::FailedShow, AdSpaceEventType::Canceled,
                                 AdSpaceEventType::Completed});
            })
            .Take(1)
            .Select([](const AdSpaceEvent& event) {
                return event.GetType() == AdSpaceEventType::Completed;
            });
    });
}

}  // namespace Norvale::XAds::Scripts

/*
 * Implements the iOS spaces by forwarding each request to the native function table under the
 * space's name. The base class holds the common behaviour, while the embedded and full-screen
 * classes choose the native init function and own one supplier slot each. A constructor registers
 * the space natively and then attaches its events. Load and Show settle the slot before the native
 * call, because the native side reads the properties back through a static function.
 */
#include "platform/ads/ios/iOSAdSpaces.h"

#include "platform/ads/ios/iOSAdSpaceEventCallback.h"
#include "platform_if/log/ConsoleLog.h"

#include <exception>

namespace Norvale::XAds::Scripts {

iOSAdSpace::iOSAdSpace(const AdSpaceConfig& spaceConfig, SupplierSlot& supplierSlot,
                       iOSNative::TextSupplier propertiesSupplier)
    : name_(spaceConfig.GetName()),
      adSpaceType_(spaceConfig.GetType()),
      eventsChannel_(std::make_shared<Reactive::Subject<AdSpaceEvent>>()),
      supplierSlot_(supplierSlot),
      propertiesSupplier_(propertiesSupplier) {}

void iOSAdSpace::AttachEvents() {
    // The lambda holds the channel rather than this, so it does not depend on the space object.
    // Past events replayed during Subscribe pass through before anyone can have subscribed to the
    // new space, which keeps its OnEvent hot.
    events_ = iOSAdSpaceEventCallback(name_).OnEvent().Subscribe(
        [channel = eventsChannel_](const AdSpaceEvent& event) { channel->OnNext(event); });
}

iOSAdSpace::~iOSAdSpace() {
    // events_ is still null when a derived constructor throws from its native init call, as this
    // destructor then runs for the finished base.
    if (events_) events_->Dispose();
}

void iOSAdSpace::Load(std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) {
    // Null is installed too, so a load without a supplier clears the previous one and reports
    // "{}".
    supplierSlot_.Install(std::move(propertiesSupplier));
    iOSNative::Current()->AdsLoad(name_, propertiesSupplier_);
}

void iOSAdSpace::Show(std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) {
    // Null leaves the slot alone, so a Show(nullptr) after a Load still reports that load's
    // properties, unless another space of the same class has replaced them since.
    if (propertiesSupplier) supplierSlot_.Install(std::move(propertiesSupplier));
    iOSNative::Current()->AdsShow(name_, propertiesSupplier_);
}

void iOSAdSpace::Hide() {
    iOSNative::Current()->AdsHide(name_);
}

bool iOSAdSpace::IsAvailable() {
    return iOSNative::Current()->AdsIsAvailable(name_);
}

std::string iOSAdSpace::PropertiesOf(SupplierSlot& slot) {
    // The native side is the caller here, so a failing supplier is logged and answered with "{}"
    // rather than thrown into native code.
    try {
        const auto supplier = slot.Current();
        return ToJsonText(supplier ? supplier->Execute() : AdProperties());
    } catch (const std::exception& error) {
        Engine::ConsoleLog::Error(std::string("The advertising properties failed: ") +
                                  error.what());
        return ToJsonText(AdProperties());
    }
}

iOSEmbeddedSpace::iOSEmbeddedSpace(const AdSpaceConfig& spaceConfig)
    : iOSAdSpace(spaceConfig, AdTrackingPropertiesSupplier(), &PropertiesSupplier) {
    iOSNative::Current()->AdsBannerInit(name_, LowerCaseName(spaceConfig.GetServer()),
                                        spaceConfig.GetId(),
                                        LowerCaseName(spaceConfig.GetPosition()));
    AttachEvents();
}

// Separate from the slot of iOSFullScreenSpace, so a banner request does not disturb the
// full-screen properties.
iOSAdSpace::SupplierSlot& iOSEmbeddedSpace::AdTrackingPropertiesSupplier() {
    static SupplierSlot slot("Norvale::XAds::Scripts::iOSEmbeddedSpace");
    return slot;
}

std::string iOSEmbeddedSpace::PropertiesSupplier() {
    return PropertiesOf(AdTrackingPropertiesSupplier());
}

iOSFullScreenSpace::iOSFullScreenSpace(const AdSpaceConfig& spaceConfig)
    : iOSAdSpace(spaceConfig, AdTrackingPropertiesSupplier(), &PropertiesSupplier) {
    const auto native = iOSNative::Current();
    // Anything but INTERSTITIAL is initialised as a rewarded video, which fits because Provide
    // sends only those two types here. init is a reference into the function table, not a copy.
    const auto& init = spaceConfig.GetType() == AdSpaceType::INTERSTITIAL
                           ? native->AdsInterstitialInit
                           : native->AdsRewardedVideoInit;
    init(name_, LowerCaseName(spaceConfig.GetServer()), spaceConfig.GetId());
    AttachEvents();
}

iOSAdSpace::SupplierSlot& iOSFullScreenSpace::AdTrackingPropertiesSupplier() {
    static SupplierSlot slot("Norvale::XAds::Scripts::iOSFullScreenSpace");
    return slot;
}

std::string iOSFullScreenSpace::PropertiesSupplier() {
    return PropertiesOf(AdTrackingPropertiesSupplier());
}

}  // namespace Norvale::XAds::Scripts

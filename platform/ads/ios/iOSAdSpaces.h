#pragma once
// The spaces of the iOS advertising library: each registers itself natively by name and
// forwards load, show, hide and availability to the library's functions.

#include "platform/ads/config/AdSpaceConfig.h"
#include "platform/ads/domain/AdSpace.h"
#include "platform/ads/ios/iOSNativeFunctions.h"
#include "platform_if/runtime/ProcessSlot.h"
#include "platform_if/rx/Subject.h"

#include <memory>
#include <string>

namespace Norvale::XAds::Scripts {

class iOSAdSpace : public AdSpace {
  public:
    ~iOSAdSpace() override;
    iOSAdSpace(const iOSAdSpace&) = delete;
    iOSAdSpace& operator=(const iOSAdSpace&) = delete;

    Reactive::Observable<AdSpaceEvent> OnEvent() override { return eventsChannel_->AsObservable(); }
    AdSpaceType GetType() override { return adSpaceType_; }
    // Keeps the supplier (or none) for the native side to ask.
    void Load(std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) override;
    // Keeps the supplier only when one is given.
    void Show(std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) override;
    void Hide() override;
    bool IsAvailable() override;

  protected:
    using SupplierSlot = System::ProcessSlot<AdTrackingPropertiesSupplier>;

    // The space's class keeps the latest request's supplier in `supplierSlot`, which
    // `propertiesSupplier` reads for the native side.
    iOSAdSpace(const AdSpaceConfig& spaceConfig, SupplierSlot& supplierSlot,
               iOSNative::TextSupplier propertiesSupplier);
    // Forwards the channel's events of this space's name into its own stream; called once the
    // space is registered natively.
    void AttachEvents();

    // The JSON object text of the slot's supplier's map ("{}" when the slot is empty).
    static std::string PropertiesOf(SupplierSlot& slot);

    std::string name_;

  private:
    AdSpaceType adSpaceType_;
    std::shared_ptr<Reactive::Subject<AdSpaceEvent>> eventsChannel_;
    SupplierSlot& supplierSlot_;
    iOSNative::TextSupplier propertiesSupplier_;
    Reactive::DisposablePtr events_;
};

class iOSEmbeddedSpace final : public iOSAdSpace {
  public:
    explicit iOSEmbeddedSpace(const AdSpaceConfig& spaceConfig);

    static SupplierSlot& AdTrackingPropertiesSupplier();
    static std::string PropertiesSupplier();
};

class iOSFullScreenSpace final : public iOSAdSpace {
  public:
    explicit iOSFullScreenSpace(const AdSpaceConfig& spaceConfig);

    static SupplierSlot& AdTrackingPropertiesSupplier();
    static std::string PropertiesSupplier();
};

}  // namespace Norvale::XAds::Scripts

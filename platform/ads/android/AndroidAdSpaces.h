#pragma once
// The spaces of the Android adapter: each forwards load, show, hide and availability to the
// adapter's space object, and hands the object's events to the main thread.

#include "platform/ads/config/AdSpaceConfig.h"
#include "platform/ads/domain/AdSpace.h"
#include "platform_if/bridge/NativeBridge.h"
#include "platform_if/rx/Subject.h"

#include <memory>

namespace Norvale::XAds::Scripts {

class AndroidAdSpace : public AdSpace {
  public:
    ~AndroidAdSpace() override;
    AndroidAdSpace(const AndroidAdSpace&) = delete;
    AndroidAdSpace& operator=(const AndroidAdSpace&) = delete;

    Reactive::Observable<AdSpaceEvent> OnEvent() override { return eventsChannel_->AsObservable(); }
    AdSpaceType GetType() override { return adSpaceType_; }
    void Load(std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) override;
    void Show(std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) override;
    // Asked anew on every call.
    bool IsAvailable() override;

  protected:
    // On the main thread; registers the events callback with the space object.
    AndroidAdSpace(Engine::NativeObject spaceBridge, AdSpaceType type);

    Engine::NativeObject spaceBridge_;

  private:
    std::shared_ptr<Reactive::Subject<AdSpaceEvent>> eventsChannel_;
    AdSpaceType adSpaceType_;
    Reactive::DisposablePtr events_;
};

class AndroidEmbeddedSpace final : public AndroidAdSpace {
  public:
    explicit AndroidEmbeddedSpace(const AdSpaceConfig& spaceConfig);
    void Hide() override;
};

class AndroidFullScreenSpace final : public AndroidAdSpace {
  public:
    explicit AndroidFullScreenSpace(const AdSpaceConfig& spaceConfig);
    // Full-screen advertisements close themselves.
    void Hide() override {}
};

}  // namespace Norvale::XAds::Scripts

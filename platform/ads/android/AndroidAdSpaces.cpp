/*
 * Builds the space objects on top of the adapter's own. Each constructor first asks the adapter
 * for a native space, then the shared base registers an event callback with it and republishes
 * what arrives, on the main thread, through the space's own channel. Later calls go straight to
 * the native space.
 */
#include "platform/ads/android/AndroidAdSpaces.h"

#include "platform/ads/android/AndroidAdapter.h"
#include "platform/ads/android/AndroidCallbacks.h"
#include "platform_if/rx/Scheduler.h"

namespace Norvale::XAds::Scripts {
namespace {

// A null supplier becomes a native null, so load and show still pass one argument. The cast to the
// base proxy pointer gives NativeValue the exact alternative it holds.
Engine::NativeValue SupplierArgument(std::shared_ptr<AdTrackingPropertiesSupplier> supplier) {
    if (!supplier) return std::monostate{};
    return std::shared_ptr<Engine::NativeProxy>(
        std::make_shared<AndroidTrackingPropertiesSupplier>(std::move(supplier)));
}

// Anything but INTERSTITIAL is asked for as a rewarded video, so callers must pass only the two
// full-screen types, as Provide does.
Engine::NativeObject ProvideFullScreen(const AdSpaceConfig& spaceConfig) {
    const auto method = spaceConfig.GetType() == AdSpaceType::INTERSTITIAL ? "provideInterstitial"
                                                                           : "provideRewardedVideo";
    return Engine::NativeClass(std::string(AndroidAdapter::ClassName))
        .CallStatic<Engine::NativeObject>(method, spaceConfig.GetName(),
                                          LowerCaseName(spaceConfig.GetServer()),
                                          spaceConfig.GetId());
}

}  // namespace

AndroidAdSpace::AndroidAdSpace(Engine::NativeObject spaceBridge, AdSpaceType type)
    : spaceBridge_(std::move(spaceBridge)),
      eventsChannel_(std::make_shared<Reactive::Subject<AdSpaceEvent>>()),
      adSpaceType_(type) {
    const auto callback = std::make_shared<AndroidAdSpaceEventCallback>();
    spaceBridge_.Call("onEvent", callback);
    // The handler holds the channel itself rather than this, so a delivery never reaches into the
    // space object.
    events_ = callback->OnEvent(Reactive::Schedulers::MainThread())
                  .Subscribe([channel = eventsChannel_](const AdSpaceEvent& event) {
                      channel->OnNext(event);
                  });
}

// Ends the forwarding from the callback into the channel when the space goes.
AndroidAdSpace::~AndroidAdSpace() {
    if (events_) events_->Dispose();
}

void AndroidAdSpace::Load(std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) {
    spaceBridge_.Call("load", SupplierArgument(std::move(propertiesSupplier)));
}

void AndroidAdSpace::Show(std::shared_ptr<AdTrackingPropertiesSupplier> propertiesSupplier) {
    spaceBridge_.Call("show", SupplierArgument(std::move(propertiesSupplier)));
}

bool AndroidAdSpace::IsAvailable() {
    return spaceBridge_.Call<bool>("isAvailable");
}

// The native banner is requested while the base is being initialised, so if the adapter refuses,
// the exception leaves the constructor and no space exists. Only banners also send a position.
AndroidEmbeddedSpace::AndroidEmbeddedSpace(const AdSpaceConfig& spaceConfig)
    : AndroidAdSpace(
          Engine::NativeClass(std::string(AndroidAdapter::ClassName))
              .CallStatic<Engine::NativeObject>(
                  "provideBanner", spaceConfig.GetName(), LowerCaseName(spaceConfig.GetServer()),
                  spaceConfig.GetId(), LowerCaseName(spaceConfig.GetPosition())),
          spaceConfig.GetType()) {}

void AndroidEmbeddedSpace::Hide() {
    spaceBridge_.Call("hide");
}

AndroidFullScreenSpace::AndroidFullScreenSpace(const AdSpaceConfig& spaceConfig)
    : AndroidAdSpace(ProvideFullScreen(spaceConfig), spaceConfig.GetType()) {}

}  // namespace Norvale::XAds::Scripts

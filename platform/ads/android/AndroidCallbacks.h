#pragma once
// The program objects the Android adapter calls back through, each implementing one interface
// of the adapter's package. The adapter calls them on threads of its own: events are emitted
// there and handed to the main thread by the space; tracking and the suppliers run there.

#include "platform/ads/domain/AdSpaceEvent.h"
#include "platform/ads/domain/AdSuppliers.h"
#include "platform_if/bridge/NativeProxy.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Scheduler.h"
#include "platform_if/rx/Subject.h"

#include <memory>

namespace Norvale::XAds::Scripts {

// onEvent(event): the event object's getName() as an AdSpaceEvent (an unknown name fails back
// to the caller with System::ArgumentException, emitting nothing).
class AndroidAdSpaceEventCallback final : public Engine::NativeProxy {
  public:
    AndroidAdSpaceEventCallback();

    Engine::NativeValue Invoke(std::string_view method,
                               std::span<const Engine::NativeValue> args) override;
    // The events on `mainThread`, in the order they arrived.
    Reactive::Observable<AdSpaceEvent> OnEvent(const Reactive::SchedulerPtr& mainThread) const;

  private:
    std::shared_ptr<Reactive::Subject<AdSpaceEvent>> onEventChannel_;
};

// track(name, keys, values): the tracker's Track with keys[i] -> values[i]. An event with more
// keys than values is dropped with a logged error.
class AndroidTrackingService final : public Engine::NativeProxy {
  public:
    explicit AndroidTrackingService(std::shared_ptr<AdTracker> tracker);
    Engine::NativeValue Invoke(std::string_view method,
                               std::span<const Engine::NativeValue> args) override;

  private:
    std::shared_ptr<AdTracker> tracker_;
};

// supply(): the user id.
class AndroidUserIdSupplier final : public Engine::NativeProxy {
  public:
    explicit AndroidUserIdSupplier(std::shared_ptr<AdUserIdSupplier> userIdSupplier);
    Engine::NativeValue Invoke(std::string_view method,
                               std::span<const Engine::NativeValue> args) override;

  private:
    std::shared_ptr<AdUserIdSupplier> userIdSupplier_;
};

// supply(): the advertising platform's address.
class AndroidHostSupplier final : public Engine::NativeProxy {
  public:
    explicit AndroidHostSupplier(std::shared_ptr<AdHostSupplier> hostSupplier);
    Engine::NativeValue Invoke(std::string_view method,
                               std::span<const Engine::NativeValue> args) override;

  private:
    std::shared_ptr<AdHostSupplier> hostSupplier_;
};

// supply(): the tags as an array, in the set's order.
class AndroidTagsSupplier final : public Engine::NativeProxy {
  public:
    explicit AndroidTagsSupplier(std::shared_ptr<AdTagsSupplier> tagsSupplier);
    Engine::NativeValue Invoke(std::string_view method,
                               std::span<const Engine::NativeValue> args) override;

  private:
    std::shared_ptr<AdTagsSupplier> tagsSupplier_;
};

// supply(): the request's extra properties as one JSON object text ("{}" without a supplier).
class AndroidTrackingPropertiesSupplier final : public Engine::NativeProxy {
  public:
    explicit AndroidTrackingPropertiesSupplier(
        std::shared_ptr<AdTrackingPropertiesSupplier> trackingPropertiesSupplier);
    Engine::NativeValue Invoke(std::string_view method,
                               std::span<const Engine::NativeValue> args) override;

  private:
    std::shared_ptr<AdTrackingPropertiesSupplier> trackingPropertiesSupplier_;
};

}  // namespace Norvale::XAds::Scripts

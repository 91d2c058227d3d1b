#pragma once
// The events of the iOS spaces: the native side reports "type|space" messages through one
// callback; every event ever received is kept on one replaying channel, and each space sees the
// events of its own name.

#include "platform/ads/domain/AdSpaceEvent.h"
#include "platform_if/runtime/ProcessSlot.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/ReplaySubject.h"

#include <string>

namespace Norvale::XAds::Scripts {

class iOSAdSpaceEventCallback {
  public:
    explicit iOSAdSpaceEventCallback(std::string name) : name_(std::move(name)) {}

    // Registers DoOnEvent for this name with the native side; the channel's events of this name.
    Reactive::Observable<AdSpaceEvent> OnEvent() const;

    // The native callback. A message that is not "type|space" with a known type is dropped
    // with a logged error; no failure reaches the native caller.
    static void DoOnEvent(const char* message);

    static System::ProcessSlot<Reactive::ReplaySubject<AdSpaceEvent>>& OnEventChannel();

  private:
    std::string name_;
};

}  // namespace Norvale::XAds::Scripts

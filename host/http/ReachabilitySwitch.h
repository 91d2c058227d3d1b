#pragma once
// The host's internet reachability: reachable over the local network until switched, so tests
// and tools can take the network away without touching a real interface.

#include "platform_if/http/NetworkReachability.h"

#include <atomic>

namespace Norvale::Host::Http {

class ReachabilitySwitch final : public Platform::Http::IReachability {
  public:
    Platform::Http::NetworkReachability InternetReachability() const override {
        return state_.load(std::memory_order_relaxed);
    }
    void Set(Platform::Http::NetworkReachability state) {
        state_.store(state, std::memory_order_relaxed);
    }

  private:
    std::atomic<Platform::Http::NetworkReachability> state_{
        Platform::Http::NetworkReachability::ReachableViaLocalAreaNetwork};
};

}  // namespace Norvale::Host::Http

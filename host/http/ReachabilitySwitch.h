#pragma once
// The host's internet reachability: reachable over the local network until switched, so tests
// and tools can take the network away without touching a real interface.

#include "platform_if/http/Reachability.h"

#include <atomic>

namespace Norvale::Host {

class ReachabilitySwitch final : public Engine::IReachability {
  public:
    Engine::NetworkReachability InternetReachability() const override {
        return state_.load(std::memory_order_relaxed);
    }
    void Set(Engine::NetworkReachability state) { state_.store(state, std::memory_order_relaxed); }

  private:
    std::atomic<Engine::NetworkReachability> state_{
        Engine::NetworkReachability::ReachableViaLocalAreaNetwork};
};

}  // namespace Norvale::Host

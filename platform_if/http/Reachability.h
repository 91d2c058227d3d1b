#pragma once
// The device's internet reachability as the platform reports it. The host installs its source;
// with none installed the device counts as reachable over the local network.
//
//   if (Engine::Reachability::InternetReachability() == Engine::NetworkReachability::NotReachable)

#include "platform_if/runtime/ProcessSlot.h"

#include <memory>

namespace Engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class IReachability {
  public:
    virtual ~IReachability() = default;
    // May be called from any thread.
    virtual NetworkReachability InternetReachability() const = 0;
};

class Reachability {
  public:
    Reachability() = delete;

    static NetworkReachability InternetReachability();

    // Replaces the process's source (null removes it); gives the previous one.
    static std::shared_ptr<IReachability> Install(std::shared_ptr<IReachability> source);
    static std::shared_ptr<IReachability> Current();

    // The slot behind Install, for the Scoped guard and for tests.
    static System::ProcessSlot<IReachability>& Slot();
};

// Installs a source for the life of this object, then puts the previous one back.
class ScopedReachability : public System::ScopedInstall<IReachability> {
  public:
    explicit ScopedReachability(std::shared_ptr<IReachability> source)
        : ScopedInstall(Reachability::Slot(), std::move(source)) {}
};

}  // namespace Engine

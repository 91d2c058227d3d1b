#pragma once
// The device's internet reachability, as the platform reports it.

namespace Platform::Http {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class IReachability {
  public:
    virtual ~IReachability() = default;
    virtual NetworkReachability InternetReachability() const = 0;
};

}  // namespace Platform::Http

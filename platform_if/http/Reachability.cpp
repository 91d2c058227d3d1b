#include "platform_if/http/Reachability.h"

#include <utility>

namespace Engine {
namespace {

// Installed on the main thread at start-up or by a test; read where requests are built.
std::shared_ptr<IReachability>& Installed() {
    static std::shared_ptr<IReachability> source;
    return source;
}

}  // namespace

NetworkReachability Reachability::InternetReachability() {
    const auto& source = Installed();
    return source ? source->InternetReachability()
                  : NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::shared_ptr<IReachability> Reachability::Install(std::shared_ptr<IReachability> source) {
    return std::exchange(Installed(), std::move(source));
}

std::shared_ptr<IReachability> Reachability::Current() {
    return Installed();
}

}  // namespace Engine

/*
 * Answers reachability queries from a source held in one process-wide slot that the functions here
 * share.
 */
#include "platform_if/http/Reachability.h"

#include <utility>

namespace Engine {

NetworkReachability Reachability::InternetReachability() {
    // The local shared_ptr keeps the source alive during the query, even if another thread
    // installs a different one meanwhile.
    const auto source = Slot().Current();
    return source ? source->InternetReachability()
                  : NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::shared_ptr<IReachability> Reachability::Install(std::shared_ptr<IReachability> source) {
    return Slot().Install(std::move(source));
}

std::shared_ptr<IReachability> Reachability::Current() {
    return Slot().Current();
}

System::ProcessSlot<IReachability>& Reachability::Slot() {
    static System::ProcessSlot<IReachability> slot("Engine::Reachability");
    return slot;
}

}  // namespace Engine

/*
 * Creates WebSocket clients through whichever factory is installed in a process slot, which
 * Create, Install and Current all reach through FactorySlot.
 */
#include "platform_if/websocket/ClientWebSocket.h"

#include "platform_if/runtime/ProcessSlot.h"

namespace Engine {
namespace {

System::ProcessSlot<IClientWebSocketFactory>& FactorySlot() {
    // Built on first use, so it is ready even when called during another file's static
    // initialization.
    static System::ProcessSlot<IClientWebSocketFactory> slot("Engine::WebSockets");
    return slot;
}

}  // namespace

std::shared_ptr<IClientWebSocket> WebSockets::Create() {
    const auto factory = FactorySlot().Current();
    // A factory must be installed before the first Create.
    if (!factory) throw System::InvalidOperationException("no WebSocket client is installed");
    return factory->Create();
}

std::shared_ptr<IClientWebSocketFactory> WebSockets::Install(
    std::shared_ptr<IClientWebSocketFactory> factory) {
    return FactorySlot().Install(std::move(factory));
}

std::shared_ptr<IClientWebSocketFactory> WebSockets::Current() {
    return FactorySlot().Current();
}

}  // namespace Engine

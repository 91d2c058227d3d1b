/*
 * Adds an update hook that captures nothing and hands back its handle.
 */
#include "host/http/HttpFramePump.h"

#include "platform_if/http/Http.h"

namespace Norvale::Host {

Reactive::DisposablePtr PollHttpEveryFrame(Platform::IFrameLoop& loop) {
    return loop.AddUpdateHook([] { Engine::Http::Poll(); });
}

}  // namespace Norvale::Host

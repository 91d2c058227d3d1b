#pragma once
// Moves the process's HTTP exchanges forward once per frame: the host adds this at start-up,
// before anything sends, so that each frame polls the client before the routines that wait on it.

#include "platform_if/rx/Disposable.h"
#include "platform_if/time/IFrameLoop.h"

namespace Norvale::Host {

// Polls Engine::Http every frame in the update phase until the handle is disposed.
Reactive::DisposablePtr PollHttpEveryFrame(Platform::IFrameLoop& loop);

}  // namespace Norvale::Host

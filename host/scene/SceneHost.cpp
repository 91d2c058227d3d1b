/*
 * Connects a world to the loop through two hooks and takes them out again before the world shuts
 * down, since both capture this host. The time step is read anew in each frame.
 */
#include "host/scene/SceneHost.h"

#include <chrono>

namespace Norvale::Host {

SceneHost::SceneHost(Platform::IFrameLoop& loop) : loop_(loop) {
    world_.SetErrorSink([&loop](std::exception_ptr error) { loop.ReportUnhandledError(error); });
    updateHook_ = loop_.AddUpdateHook([this] { world_.UpdatePass(loop_.Time().DeltaTime()); });
    endOfFrameHook_ = loop_.AddEndOfFrameHook([this] { world_.EndOfFrame(); });
}

SceneHost::~SceneHost() {
    updateHook_->Dispose();
    endOfFrameHook_->Dispose();
    world_.Shutdown();
}

void ScopedSceneHost::RunFrames(int count, float seconds) {
    // The cast truncates to whole ticks of Reactive::Duration.
    loop_->RunFrames(count, std::chrono::duration_cast<Reactive::Duration>(
                                std::chrono::duration<double>(static_cast<double>(seconds))));
}

}  // namespace Norvale::Host

#pragma once
// Everything the client needs of its platform, installed from the host configuration for the life
// of this object and put back when it goes: the console log on standard error, system
// information, resources, clips and textures, the image decoder, the address opener, the
// preferences store, the secure store and the keychain under the data directory, the native
// runtime, the clipboard, the recording analytics, attribution and crash SDKs, the scripted
// messaging platform, the HTTP client trusting the configured CA bundle and pumped every frame,
// the WebSocket client trusting the same bundle, and the scene host over the given frame loop.
//
//   Norvale::Host::ClientPlatform platform(configuration, Norvale::Host::FrameLoop::CreateReal());
//   Norvale::Application::RegisterMainScene(platform.Scene().World());
//   platform.Scene().World().LoadScene("Scenes/main");
//   platform.Loop().Run();
//
// - The platform of the headless client is `Norvale::Host::ClientPlatform(configuration, loop)`
//   (`host/app/`): it installs every facility from the host configuration for its life (the
//   resources from the setting "assetsDirectory", the preferences and the secure store under
//   "dataDirectory", the HTTP client trusting "caBundle") and owns the scene host.
// - `build/ci/apps/client [--config FILE] [--run-for SECONDS] [key=value ...]` runs it on the real
//   clock, logging to standard error, until SIGINT/SIGTERM or the set time. `./run.sh demo` runs it
//   against the local test back-end (its "demo" world) on a fresh data directory and prints its
//   log.

#include "host/loop/FrameLoop.h"
#include "host/scene/SceneHost.h"
#include "host/websocket/BeastWebSockets.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/websocket/ClientWebSocket.h"

#include <filesystem>
#include <memory>

namespace Norvale::Host {

class ClientPlatform {
  public:
    // Throws System::ArgumentException, naming the setting and the problem, for a host setting
    // that cannot be used (a CA bundle that is not a PEM file, an assets directory that does not
    // exist, a data directory that cannot be made, a number that is not one or out of range), and
    // std::runtime_error naming the file for a preferences database that cannot be had.
    ClientPlatform(Engine::HostConfiguration configuration, std::shared_ptr<FrameLoop> loop);
    ~ClientPlatform();
    ClientPlatform(const ClientPlatform&) = delete;
    ClientPlatform& operator=(const ClientPlatform&) = delete;

    FrameLoop& Loop() { return *loop_; }
    SceneHost& Scene() { return *scene_; }

    // At quit: writes the preference changes still kept in memory. False, with the loss
    // reported, when some could not be stored.
    bool StorePendingPreferences();

    // The configured data directory, else $XDG_DATA_HOME/norvale (~/.local/share/norvale).
    static std::filesystem::path DataDirectory();

  private:
    struct Installed;
    std::unique_ptr<Installed> installed_;
    std::shared_ptr<FrameLoop> loop_;
    std::shared_ptr<Platform::IFrameLoop> previousLoop_;
    Reactive::DisposablePtr httpPump_;
    // Made on the main thread with the loop installed; gone before the loop.
    std::shared_ptr<BeastWebSocketFactory> webSockets_;
    std::unique_ptr<Engine::ScopedWebSockets> installedWebSockets_;
    std::unique_ptr<SceneHost> scene_;
};

}  // namespace Norvale::Host

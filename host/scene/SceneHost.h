#pragma once
// The headless scene host: one scene world bound to the frame loop. Each frame it runs the
// components' Start and Update in the loop's update phase with the frame's scaled time, and the
// destroys and scene loads requested during the frame at its end. An exception escaping a
// component hook goes to the loop's unhandled-error sink. While it lives, its world is the
// process's current world.
//
//   Norvale::Host::SceneHost host(Norvale::Platform::CurrentFrameLoop());
//   host.World().LoadScene("Scenes/main");

#include "host/loop/ScopedFrameLoop.h"
#include "platform_if/rx/Disposable.h"
#include "platform_if/scene/World.h"
#include "platform_if/time/IFrameLoop.h"

namespace Norvale::Host {

class SceneHost {
  public:
    explicit SceneHost(Platform::IFrameLoop& loop);
    // Destroys every object (their hooks run) and unbinds from the loop.
    ~SceneHost();
    SceneHost(const SceneHost&) = delete;
    SceneHost& operator=(const SceneHost&) = delete;

    Scene::World& World() { return world_; }

    // The application's own events, as the phone reports them.
    void SetApplicationPaused(bool paused) { world_.SendApplicationPause(paused); }
    void SetApplicationFocused(bool focused) { world_.SendApplicationFocus(focused); }
    void Quit() { world_.SendApplicationQuit(); }
    void SetScreen(const Scene::ScreenSettings& screen) { world_.SetScreen(screen); }

  private:
    Platform::IFrameLoop& loop_;
    Scene::World world_;
    Scene::ScopedCurrentWorld current_{world_};
    Reactive::DisposablePtr updateHook_;
    Reactive::DisposablePtr endOfFrameHook_;
};

// For tests: a frame loop on a virtual clock and a scene host over it, both current for the
// test's scope.
//
//   Norvale::Host::ScopedSceneHost host;
//   auto object = host.World().CreateObject("A");
//   host.RunFrames(4, 0.25f);
class ScopedSceneHost {
  public:
    ScopedSceneHost() : host_(loop_.Loop()) {}

    Scene::World& World() { return host_.World(); }
    SceneHost& Host() { return host_; }
    FrameLoop& Loop() { return loop_.Loop(); }
    // Frames of `seconds` each on the virtual clock.
    void RunFrames(int count, float seconds);
    std::vector<std::string> UnhandledErrors() const { return loop_.UnhandledErrors(); }

  private:
    ScopedFrameLoop loop_;
    SceneHost host_;
};

}  // namespace Norvale::Host

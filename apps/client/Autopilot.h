#pragma once
// The demo's player: once per frame it looks at the screen as a player would and taps what a
// player taps: the dashboard's play button once, then, at each question, one of the answer buttons
// while they take taps, after a moment's thought, and then the round result and the round reward
// (ClosingLeg) until it is back on the dashboard. It reads widgets and taps buttons only; it calls
// no action or service. It logs what it does and when the round result shows.
//
//   Autopilot autopilot(world, loop);   // for as long as it should play
//
// - `client --autopilot` plays as a player (`apps/client/Autopilot.h`): it taps the "PlayButton"
//   once, then one interactable answer button per question after 1.5 s, reading only widgets, and
//   logs "[Autopilot] the round result shows". `JOBS=3 ./run.sh demo` builds with three jobs and
//   plays one race to the round result.

#include "apps/client/AutopilotClosingLeg.h"
#include "platform_if/rx/Disposable.h"
#include "platform_if/scene/World.h"
#include "platform_if/time/IFrameLoop.h"

#include <random>
#include <string>

namespace Norvale::Client {

class Autopilot {
  public:
    static constexpr double ThinkSeconds = 1.5;
    // The demo's draws: with the demo room's questions this player gets a few right before the
    // race ends, so the demo shows several rounds.
    static constexpr unsigned DemoSeed = 116;

    Autopilot(Scene::World& world, Platform::IFrameLoop& loop, unsigned seed = DemoSeed);
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

  private:
    void Look();
    void PressPlay();
    void Answer(double now);
    void WatchRoundResult();

    Scene::World& world_;
    Platform::IFrameLoop& loop_;
    std::mt19937 random_;
    Reactive::DisposablePtr hook_;
    bool playPressed_ = false;
    // The answers of the question being thought about, and since when.
    std::string question_;
    double thinkingSince_ = -1;
    std::string answered_;
    bool roundResultSeen_ = false;
    // The screens after the race.
    ClosingLeg closing_;
};

}  // namespace Norvale::Client

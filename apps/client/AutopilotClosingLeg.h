#pragma once
// The demo's player after the race: on the round result it reads the outcome and the standings
// aloud and continues once the scroll is over; on the round reward it lets the cards count, then
// watches the doubling video to its end (or claims without one when none is offered), waits for
// the counts, and continues home. It logs the balance before the race, after the race's coins and
// after the claim. Like the rest of the autopilot it reads widgets and taps buttons only.
//
//   ClosingLeg leg(world);
//   leg.Look(now);   // once per frame

#include "platform_if/scene/World.h"

#include <string>

namespace Norvale::Client {

class ClosingLeg {
  public:
    // How long a player looks at a screen before tapping on.
    static constexpr double ResultSeconds = 3;
    static constexpr double CountSeconds = 2.5;
    // How long the player watches an advertisement before closing it.
    static constexpr double VideoSeconds = 1;

    explicit ClosingLeg(Scene::World& world) : world_(world) {}

    void Look(double now);

  private:
    enum class Step { Race, Result, Reward, Video, Claimed, Leaving, Home };

    void OnResult(double now);
    void OnReward(double now);
    void WatchVideo(double now);
    void Go(Step step, double now);

    Scene::World& world_;
    Step step_ = Step::Race;
    double since_ = 0;
    std::string balanceBeforeRace_;
    bool doubled_ = false;
    // Since when the advertisement on screen has been shown; -1 while none is.
    double adSince_ = -1;
};

}  // namespace Norvale::Client

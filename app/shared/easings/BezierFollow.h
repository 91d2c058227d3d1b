#pragma once
// Moves its object endlessly along a chain of Bezier routes, for decorative motion. At start it
// picks a speed in [0.3, 0.5] of a route per second and a direction from the engine's random
// source; forward runs each route P0 to P3 and the routes in ascending order, backward the
// reverse, wrapping around at either end.
//
//   follower->SetRoutes({pathA, pathB, pathC});
//   follower->StopFollow();              // stays where it is
//   follower->FollowBezier(0.4f, true);  // goes on from where it stopped

#include "app/shared/easings/BezierPath.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/Vector2.h"

#include <array>
#include <memory>
#include <vector>

namespace Norvale::Application {

class BezierFollow final : public Scene::Component {
  public:
    const std::vector<std::shared_ptr<BezierPath>>& Routes() const { return routes_; }
    void SetRoutes(std::vector<std::shared_ptr<BezierPath>> routes) { routes_ = std::move(routes); }

    // Sets the speed and direction and lets the next route start; a route already running goes on.
    void FollowBezier(float speed, bool forward);
    // Stops the running route, leaving the object where it is until FollowBezier.
    void StopFollow();

    float SpeedModifier() const { return speedModifier_; }
    int RouteToGo() const { return routeToGo_; }
    float TParam() const { return tParam_; }
    bool DirectionForward() const { return directionForward_; }
    Scene::Vector2 ResultPosition() const { return resultPosition_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // One run along one route, stepped once per frame: its four points in the order it runs
    // them, read when it starts.
    struct RouteRoutine {
        std::array<Scene::Vector2, 4> Points;
        bool Running = true;
    };

    void StartRoute();
    void Step(RouteRoutine& routine, float deltaTime);
    void AdvanceRoute();

    std::vector<std::shared_ptr<BezierPath>> routes_;
    float speedModifier_ = 0.5f;
    int routeToGo_ = 0;
    float tParam_ = 0.0f;
    Scene::Vector2 resultPosition_;
    bool startAllowed_ = false;
    bool directionForward_ = true;
    // Every route run still going, oldest first; the last one is the handle StopFollow ends.
    std::vector<std::shared_ptr<RouteRoutine>> routines_;
    std::shared_ptr<RouteRoutine> current_;
};

}  // namespace Norvale::Application

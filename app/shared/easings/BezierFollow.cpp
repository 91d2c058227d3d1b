/*
 * Steps an object along cubic curves, one increment per frame. Update starts a route when one is
 * allowed, Step advances the shared progress and places the object, and the end of a route picks
 * the next index and allows another start. Progress and route index live in the follower, not in
 * the run, so a stopped run can be resumed by a new one.
 */
#include "app/shared/easings/BezierFollow.h"

#include "platform_if/random/Random.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/time/IFrameLoop.h"

#include <vector>

namespace Norvale::Application {
namespace {

// The four weights sum to 1. At t = 0 only q[0] counts, at t = 1 only q[3]; at t = 0.5 they are
// 1/8, 3/8, 3/8 and 1/8.
Scene::Vector2 CubicBezier(float t, const std::array<Scene::Vector2, 4>& q) {
    const float u = 1.0f - t;
    const float a = u * u * u;
    const float b = 3.0f * t * u * u;
    const float c = 3.0f * t * t * u;
    const float d = t * t * t;
    return Scene::Vector2(a * q[0].x + b * q[1].x + c * q[2].x + d * q[3].x,
                          a * q[0].y + b * q[1].y + c * q[2].y + d * q[3].y);
}

}  // namespace

void BezierFollow::Start() {
    routeToGo_ = 0;
    tParam_ = 0.0f;
    // Draws the speed before the direction; a scripted random source has to supply its values in
    // that order.
    speedModifier_ = Engine::Random::Range(0.3f, 0.5f);
    directionForward_ = Engine::Random::Value() > 0.5f;
    startAllowed_ = true;
}

void BezierFollow::FollowBezier(float speed, bool forward) {
    speedModifier_ = speed;
    directionForward_ = forward;
    startAllowed_ = true;
}

void BezierFollow::StopFollow() {
    // Leaves tParam_ and routeToGo_ alone, so the next run continues on the same route at the same
    // progress.
    if (current_) current_->Running = false;
}

void BezierFollow::OnDestroy() {
    routines_.clear();
    current_.reset();
}

void BezierFollow::Update() {
    // A follower without routes has nowhere to go.
    if (startAllowed_ && !routes_.empty()) StartRoute();
    const float deltaTime = Platform::CurrentFrameLoop().Time().DeltaTime();
    // The newest run takes its step first: one started just now moves in this very frame.
    const auto newest = current_;
    if (newest && newest->Running) Step(*newest, deltaTime);
    for (const auto& routine : routines_) {
        if (routine != newest && routine->Running) Step(*routine, deltaTime);
    }
    // Finished runs are removed only after the loop, because erasing inside it would invalidate
    // the iteration.
    std::erase_if(routines_, [](const auto& routine) { return !routine->Running; });
}

void BezierFollow::StartRoute() {
    startAllowed_ = false;
    const auto& route = *routes_[static_cast<std::size_t>(routeToGo_)];
    auto routine = std::make_shared<RouteRoutine>();
    // Backward reads the points as 3, 2, 1, 0, so t still grows from 0 to 1 in both directions.
    for (int i = 0; i < 4; ++i)
        routine->Points[static_cast<std::size_t>(i)] = route.Get(directionForward_ ? i : 3 - i);
    routines_.push_back(routine);
    current_ = std::move(routine);
}

void BezierFollow::Step(RouteRoutine& routine, float deltaTime) {
    // Progress is tested before it advances: from 0.9 with an increment of 0.2 the object is
    // placed at t = 1.1, and the following frame only closes the route.
    if (tParam_ < 1.0f) {
        // The last step may overshoot 1 slightly; the point is still computed from it.
        tParam_ += deltaTime * speedModifier_;
        resultPosition_ = CubicBezier(tParam_, routine.Points);
        Transform().SetPosition(Scene::Vector3(resultPosition_.x, resultPosition_.y, 0.0f));
        return;
    }
    tParam_ = 0.0f;
    AdvanceRoute();
    startAllowed_ = true;
    routine.Running = false;
}

// Wraps at both ends: with three routes, forward goes from 2 to 0 and backward from 0 to 2.
void BezierFollow::AdvanceRoute() {
    const int last = static_cast<int>(routes_.size()) - 1;
    if (directionForward_) {
        routeToGo_ = routeToGo_ + 1 > last ? 0 : routeToGo_ + 1;
    } else {
        routeToGo_ = routeToGo_ - 1 < 0 ? last : routeToGo_ - 1;
    }
}

}  // namespace Norvale::Application

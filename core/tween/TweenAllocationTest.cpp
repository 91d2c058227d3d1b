// Running tweens must not touch the heap from one frame to the next.
#include "core/tween/RxTween.h"
#include "host/scene/SceneHost.h"
#include "testing/AllocationCounter.h"

#include <gtest/gtest.h>

#include <vector>

namespace Norvale::Host {
namespace {

// The tweens last 1000 s and the twelve frames cover about 0.2 s, so none finishes and the count
// sees just the running state.
TEST(TweenAllocationTest, RunningTweensAllocateNothingPerFrame) {
    ScopedSceneHost host;
    std::vector<Reactive::DisposablePtr> tweens;
    auto target = host.World().CreateObject("Target");
    for (int i = 0; i < 200; ++i) {
        tweens.push_back(Utilities::Rx::RxTween::Make(Scene::Vector3{}, Scene::Vector3{1, 2, 3},
                                                      1000.0f, Utilities::Rx::RxTween::Linear)
                             .Subscribe([target](const Scene::Vector3& p) {
                                 target->Transform().SetLocalPosition(p);
                             }));
    }
    // Run before counting, so that one-time allocations of the first frames are not charged to the
    // steady state.
    host.RunFrames(2, 1.0f / 60);
    EXPECT_EQ(Testing::AllocationsOf([&] { host.RunFrames(10, 1.0f / 60); }), 0);
    // Ends the runs, whose callbacks hold target, before host goes out of scope.
    for (auto& tween : tweens) tween->Dispose();
}

}  // namespace
}  // namespace Norvale::Host

// Frames of the scene host must not touch the heap when nothing changes.
#include "host/scene/SceneHost.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/ui/Canvas.h"
#include "testing/AllocationCounter.h"
#include "testing/Spinners.h"

#include <gtest/gtest.h>

namespace Norvale::Host {
namespace {

// Builds a world of 500 spinners and runs it for three frames before each test, so that one-time
// allocations fall outside the counted frames.
class SceneAllocationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Testing::AddSpinners(host.World(), 500);
        host.RunFrames(3, 1.0f / 60);  // starts run and the lists settle
    }
    ScopedSceneHost host;
};

TEST_F(SceneAllocationTest, AnIdleFrameWithFiveHundredComponentsAllocatesNothing) {
    // Only what runs inside the lambda is counted; ten frames would also show an allocation that
    // does not happen on every frame.
    EXPECT_EQ(Testing::AllocationsOf([&] { host.RunFrames(10, 1.0f / 60); }), 0);
}

TEST_F(SceneAllocationTest, AnimatorsWithObserversAndCanvasesAllocateNothingPerFrame) {
    auto controller = std::make_shared<Animation::AnimatorController>();
    controller->states = {{"Idle", nullptr, 1, true}};
    float seen = 0;
    for (int i = 0; i < 50; ++i) {
        auto object = host.World().CreateObject("Animated");
        auto animator = object->AddComponent<Animation::Animator>();
        animator->SetController(controller);
        animator->OnStateUpdate().AddListener(
            [&seen](const Animation::AnimatorStateInfo& state) { seen = state.normalizedTime; });
        object->AddComponent<UI::Canvas>();
        object->AddComponent<UI::CanvasScaler>();
    }
    // The components were added after SetUp's frames, so they need uncounted frames of their own
    // to start.
    host.RunFrames(2, 1.0f / 60);
    EXPECT_EQ(Testing::AllocationsOf([&] { host.RunFrames(10, 1.0f / 60); }), 0);
    // Shows that the listeners really ran; a zero count from idle animators would prove nothing.
    EXPECT_GT(seen, 0.0f);
}

}  // namespace
}  // namespace Norvale::Host

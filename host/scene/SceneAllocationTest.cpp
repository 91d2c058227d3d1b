// Frames of the scene host must not touch the heap when nothing changes: counted here with a
// replacement of the global allocation functions, on this thread only.
#include "core/tween/RxTween.h"
#include "host/scene/SceneHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

namespace {

thread_local bool counting = false;
thread_local long allocations = 0;

}  // namespace

// Weak, so that another test of this executable may bring its own counting allocator; the test
// then notices that this one does not count and says so.
__attribute__((weak)) void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
__attribute__((weak)) void operator delete(void* memory) noexcept {
    std::free(memory);
}
__attribute__((weak)) void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Norvale::Host {
namespace {

class Spinner : public Scene::Component {
  public:
    float angle = 0;

  protected:
    void Update() override {
        angle += World().DeltaTime() * 90;
        Transform().SetLocalEulerAngles({0, 0, angle});
    }
};

long CountAllocations(const std::function<void()>& work) {
    allocations = 0;
    counting = true;
    work();
    counting = false;
    return allocations;
}

bool AllocatorCounts() {
    return CountAllocations([] {
               const std::vector<int> probe(64, 1);
               volatile int read = probe[32];
               (void)read;
           }) > 0;
}

class SceneAllocationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!AllocatorCounts()) GTEST_SKIP() << "another counting allocator is linked in";
        for (int i = 0; i < 500; ++i) {
            host.World().CreateObject("Spinner")->AddComponent<Spinner>();
        }
        host.RunFrames(3, 1.0f / 60);  // starts run and the lists settle
    }
    ScopedSceneHost host;
};

TEST_F(SceneAllocationTest, AnIdleFrameWithFiveHundredComponentsAllocatesNothing) {
    EXPECT_EQ(CountAllocations([&] { host.RunFrames(10, 1.0f / 60); }), 0);
}

TEST_F(SceneAllocationTest, RunningTweensAllocateNothingPerFrame) {
    std::vector<Rx::DisposablePtr> tweens;
    auto target = host.World().CreateObject("Target");
    for (int i = 0; i < 200; ++i) {
        tweens.push_back(Utilities::Rx::RxTween::Make(Scene::Vector3{}, Scene::Vector3{1, 2, 3},
                                                      1000.0f, Utilities::Rx::RxTween::Linear)
                             .Subscribe([target](const Scene::Vector3& p) {
                                 target->Transform().SetLocalPosition(p);
                             }));
    }
    host.RunFrames(2, 1.0f / 60);
    EXPECT_EQ(CountAllocations([&] { host.RunFrames(10, 1.0f / 60); }), 0);
    for (auto& tween : tweens) tween->Dispose();
}

}  // namespace
}  // namespace Norvale::Host

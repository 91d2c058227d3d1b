#include "host/scene/SceneHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace Norvale::Host {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Probe : public Scene::Component {
  public:
    std::vector<float> deltas;
    bool destroyed = false;
    bool fail = false;

  protected:
    void Update() override {
        deltas.push_back(World().DeltaTime());
        if (fail) throw std::runtime_error("probe failed");
    }
    void OnDestroy() override { destroyed = true; }
};

TEST(SceneHostTest, RunsComponentUpdatesWithTheScaledFrameTimeAndDestroysAtTheEndOfTheFrame) {
    ScopedSceneHost host;
    auto probe = host.World().CreateObject("Probe")->AddComponent<Probe>();
    host.RunFrames(2, 0.25f);
    EXPECT_THAT(probe->deltas, ElementsAre(0.25f, 0.25f));
    host.Loop().Time().SetTimeScale(0);
    host.RunFrames(1, 0.25f);
    EXPECT_EQ(probe->deltas.back(), 0.0f);

    Scene::Destroy(*probe->GameObject());
    EXPECT_FALSE(probe->destroyed);
    host.RunFrames(1, 0.25f);
    EXPECT_TRUE(probe->destroyed);
    EXPECT_EQ(probe->deltas.size(), 4u);  // the destroyed object still ran in its last frame
}

TEST(SceneHostTest, AFailingComponentIsReportedAndTheFrameGoesOn) {
    ScopedSceneHost host;
    auto failing = host.World().CreateObject("A")->AddComponent<Probe>();
    failing->fail = true;
    auto healthy = host.World().CreateObject("B")->AddComponent<Probe>();
    host.RunFrames(2, 0.1f);
    EXPECT_EQ(healthy->deltas.size(), 2u);
    ASSERT_EQ(host.UnhandledErrors().size(), 2u);
    EXPECT_THAT(host.UnhandledErrors().front(), HasSubstr("probe failed"));
}

TEST(SceneHostTest, TheHostsWorldIsCurrentWhileItLivesAndItsObjectsAreDestroyedAfter) {
    EXPECT_FALSE(Scene::World::HasCurrent());
    std::shared_ptr<Probe> probe;
    {
        ScopedSceneHost host;
        EXPECT_EQ(&Scene::World::Current(), &host.World());
        probe = Scene::GameObject::Create("A")->AddComponent<Probe>();
    }
    EXPECT_TRUE(probe->destroyed);
    EXPECT_FALSE(Scene::IsAlive(probe));
    EXPECT_FALSE(Scene::World::HasCurrent());
}

}  // namespace
}  // namespace Norvale::Host

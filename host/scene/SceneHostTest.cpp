/*
 * Drives a ScopedSceneHost frame by frame and looks at what its components recorded. The tests
 * cover the update step, error reporting, the current world's lifetime and the destruction of
 * objects that change parent while their subtree is being destroyed. Components are held by
 * shared_ptr, so their flags can still be read after the objects, or the whole host, are gone.
 */
#include "host/scene/SceneHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace Norvale::Host {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Records each update's time step and whether OnDestroy ran; it throws on request.
class Probe : public Scene::Component {
  public:
    std::vector<float> deltas;
    bool destroyed = false;
    bool fail = false;

  protected:
    void Update() override {
        // Recorded before the throw, so a failing update is counted as well.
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
    // A time scale of zero does not stop updates; they run with a step of zero.
    host.Loop().Time().SetTimeScale(0);
    host.RunFrames(1, 0.25f);
    EXPECT_EQ(probe->deltas.back(), 0.0f);

    // Destroy only requests it; OnDestroy waits for the end of the next frame run. The updates are
    // therefore 2 at normal scale, 1 at zero scale and 1 last one, 4 in all.
    Scene::Destroy(*probe->GameObject());
    EXPECT_FALSE(probe->destroyed);
    host.RunFrames(1, 0.25f);
    EXPECT_TRUE(probe->destroyed);
    EXPECT_EQ(probe->deltas.size(), 4u);  // the destroyed object still ran in its last frame
}

TEST(SceneHostTest, AFailingComponentIsReportedAndTheFrameGoesOn) {
    ScopedSceneHost host;
    // Created before the healthy one, so that an exception which ended the pass would be likely to
    // cost the other its update. Two errors in two frames show that a failing component keeps
    // being updated.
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
        // Create names no world and so uses the current one, which is the host's.
        probe = Scene::GameObject::Create("A")->AddComponent<Probe>();
    }
    EXPECT_TRUE(probe->destroyed);
    EXPECT_FALSE(Scene::IsAlive(probe));
    EXPECT_FALSE(Scene::World::HasCurrent());
}

// A list that, like the ranking widget, hands its rows back to the scene root when it is
// disabled, and can take in a stray object from elsewhere at that moment too.
class RowList : public Scene::Component {
  public:
    std::shared_ptr<Scene::GameObject> stray;

  protected:
    // Always takes child 0, because each SetParent(nullptr) removes that child from the list;
    // counting an index upwards would skip rows. The stray is attached only after the loop, or it
    // would be handed back with the rows.
    void OnDisable() override {
        auto& self = GameObject()->Transform();
        while (self.ChildCount() > 0) self.GetChild(0).SetParent(nullptr, false);
        if (stray) stray->Transform().SetParent(&self, false);
    }
};

// Runs the same tree through both ways of ending it. Rows that leave the subtree during its
// destruction, and an object that joins it then, must be destroyed all the same.
TEST(SceneHostTest, ObjectsMovedDuringTheirSubtreesDestructionAreDestroyedWithIt) {
    const std::vector<
        std::pair<const char*, std::function<void(ScopedSceneHost&, Scene::GameObject&)>>>
        ends = {
            {"destroyed in a frame",
             [](ScopedSceneHost& host, Scene::GameObject& screen) {
                 Scene::Destroy(screen);
                 host.RunFrames(1, 0.1f);
             }},
            {"shut down at quit",
             [](ScopedSceneHost& host, Scene::GameObject&) {
                 host.Host().Quit();
                 host.World().Shutdown();
             }},
        };
    for (const auto& [end, run] : ends) {
        SCOPED_TRACE(end);
        std::vector<std::shared_ptr<Probe>> rows;
        std::shared_ptr<Probe> stray;
        {
            ScopedSceneHost host;
            // The tree is Result, below it Ranking, below that three Rows. Elsewhere and Kept are
            // separate roots; Elsewhere becomes the stray.
            auto screen = host.World().CreateObject("Result");
            auto list = host.World().CreateObject("Ranking");
            list->Transform().SetParent(&screen->Transform(), false);
            for (int i = 0; i < 3; ++i) {
                auto row = host.World().CreateObject("Row");
                row->Transform().SetParent(&list->Transform(), false);
                rows.push_back(row->AddComponent<Probe>());
            }
            auto other = host.World().CreateObject("Elsewhere");
            stray = other->AddComponent<Probe>();
            list->AddComponent<RowList>()->stray = other;
            const auto kept = host.World().CreateObject("Kept")->AddComponent<Probe>();
            // Lets the tree run once before it is taken down.
            host.RunFrames(1, 0.1f);

            run(host, *screen);
            // OnDisable has moved these rows to the root by now, so a destruction that walked only
            // the remaining children would miss them.
            for (const auto& row : rows) {
                EXPECT_TRUE(row->destroyed);
                EXPECT_FALSE(Scene::IsAlive(row));
            }
            EXPECT_TRUE(stray->destroyed) << "taken in during the destruction";
            const auto roots = host.World().RootObjects();
            // After the destroy in a frame only Kept remains, 1 root; after the shutdown there is
            // none. Elsewhere counts in neither case, as it went down with the list.
            EXPECT_EQ(roots.size(), std::string_view(end) == "destroyed in a frame" ? 1u : 0u);
            for (const auto& root : roots) EXPECT_EQ(root->Name(), "Kept");
            EXPECT_EQ(kept->destroyed, std::string_view(end) != "destroyed in a frame");
            EXPECT_TRUE(host.UnhandledErrors().empty());
        }  // the host's own shutdown finds nothing left to destroy a second time
    }
}

}  // namespace
}  // namespace Norvale::Host

/*
 * Exercises a World through object lifecycle, search, hierarchy, layout, templates, scenes and
 * shutdown. Recorder components write their hook calls to the fixture's journal, so many tests act
 * on the world, step it and compare the journal with an exact list. UpdatePass starts and updates
 * components, while EndOfFrame carries out queued destruction and scene loads, so a test can run
 * either half of a frame alone. Take empties the journal as it reads it, which drops setup entries
 * and separates one expectation from the next.
 */
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/runtime/TypeName.h"
#include "platform_if/rx/ApplicationPauseAndFocus.h"
#include "platform_if/rx/ApplicationQuit.h"
#include "platform_if/scene/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Norvale::Scene {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Writes "<tag>.<hook>" for every hook into a shared journal.
class Recorder : public Component {
  public:
    // Recorders share one journal by reference, so its entries show the order of hooks across
    // components, and the tag tells them apart.
    Recorder(std::vector<std::string>& journal, std::string tag)
        : journal_(journal), tag_(std::move(tag)) {}

    // On an active object Awake runs inside AddComponent, before the caller holds the recorder.
    // Setting this afterwards has an effect only where waking is held back, as on an inactive
    // object or during a template build.
    std::function<void()> onAwake;
    std::function<void()> onUpdate;

  protected:
    void Awake() override {
        Write("Awake");
        if (onAwake) onAwake();
    }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        // The entry is written before the callback, so a callback that throws still leaves its
        // hook in the journal.
        Write("Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Write(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Write("Quit"); }

  private:
    void Write(const std::string& hook) { journal_.push_back(tag_ + "." + hook); }

    std::vector<std::string>& journal_;
    std::string tag_;
};

// Writes nothing to the journal, so a test can use it as a flag or search target without changing
// the expected entries.
class Marker : public Component {};

class WorldTest : public ::testing::Test {
  protected:
    void Frame() {
        world.UpdatePass(0.1f);
        world.EndOfFrame();
    }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    World world;
    // Makes World::Current() answer with this world, which Spawner relies on in OnDestroy. It
    // refers to world, so it has to be declared after it.
    Norvale::Scene::ScopedCurrentWorld current{world};
    std::vector<std::string> journal;
};

TEST_F(WorldTest, ComponentLifecycleRunsInOrderOnEnableDisableAndDestroy) {
    auto object = world.CreateObject("A");
    auto recorder = object->AddComponent<Recorder>(journal, "a");
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));

    Frame();
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.Update"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a.Update"));

    // Two frames run here but one Update is expected, because the frame spent inactive writes
    // nothing. Start does not run again after reactivation.
    object->SetActive(false);
    Frame();
    object->SetActive(true);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnEnable", "a.Update"));

    recorder->SetEnabled(false);
    Frame();
    // No frame follows this call, so the OnEnable entry shows that the hook runs at once and not
    // in the next pass.
    recorder->SetEnabled(true);
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnEnable"));

    world.Destroy(*object);
    EXPECT_TRUE(object->IsAlive());
    EXPECT_TRUE(IsAlive(recorder));
    world.UpdatePass(0.1f);
    EXPECT_THAT(Take(), ElementsAre("a.Update"));  // still running until the end of the frame
    world.EndOfFrame();
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
    EXPECT_FALSE(object->IsAlive());
    EXPECT_FALSE(IsAlive(recorder));
    // The test's shared pointer keeps the component in memory after the world has destroyed it, so
    // its accessors can still be called. GameObject() can give null, but Transform() returns a
    // reference and has to throw.
    EXPECT_EQ(recorder->GameObject(), nullptr);
    EXPECT_THROW(recorder->Transform(), System::InvalidOperationException);
    Frame();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(WorldTest, WeakHandleExpiresOnceTheWorldReleasesADestroyedObject) {
    // With only a weak pointer here, the test does not own the object. The pointer from lock()
    // ends with the Destroy statement, so expiry after EndOfFrame shows that the world dropped its
    // own reference.
    std::weak_ptr<GameObject> weak = world.CreateObject("A");
    EXPECT_TRUE(IsAlive(weak));
    world.Destroy(*weak.lock());
    EXPECT_TRUE(IsAlive(weak));
    world.EndOfFrame();
    EXPECT_FALSE(IsAlive(weak));
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(WorldTest, ComponentOnInactiveObjectWakesWhenFirstActivated) {
    auto object = world.CreateObject("A");
    object->SetActive(false);
    auto recorder = object->AddComponent<Recorder>(journal, "a");
    Frame();
    EXPECT_THAT(Take(), IsEmpty());
    object->SetActive(true);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update"));
}

TEST_F(WorldTest, DisabledComponentWakesButIsNeitherEnabledNorStarted) {
    auto object = world.CreateObject("A");
    object->SetActive(false);
    auto recorder = object->AddComponent<Recorder>(journal, "a");
    // Turned off before the object is first activated: activation then runs Awake, which needs
    // only an active object, but not OnEnable or Start, which also need an enabled component.
    recorder->SetEnabled(false);
    object->SetActive(true);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a.Awake"));
    // The component was woken but never enabled, so its OnDestroy comes without an OnDisable.
    world.Destroy(*recorder);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a.OnDestroy"));
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(object->IsAlive());
}

TEST_F(WorldTest, NeverWokenComponentHearsNoDestroy) {
    auto object = world.CreateObject("A");
    object->SetActive(false);
    object->AddComponent<Recorder>(journal, "a");
    // OnDestroy is paired with Awake, so a component whose object was inactive from before it was
    // added goes without a hook.
    world.Destroy(*object);
    Frame();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(WorldTest, DeactivatingAParentDisablesTheSubtreeParentFirstAndKeepsInactiveChildren) {
    auto parent = world.CreateObject("P");
    auto child = world.CreateObject("C");
    auto hidden = world.CreateObject("H");
    child->Transform().SetParent(&parent->Transform());
    hidden->Transform().SetParent(&parent->Transform());
    // Hidden goes inactive before its recorder is added, so that recorder never wakes and no "h"
    // entry appears below, not even for the destruction.
    hidden->SetActive(false);
    parent->AddComponent<Recorder>(journal, "p");
    child->AddComponent<Recorder>(journal, "c");
    hidden->AddComponent<Recorder>(journal, "h");
    Take();

    // The child's own flag stays on while its effective state follows the parent. That kept flag
    // is what brings the child back later and leaves hidden off.
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    parent->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable"));
    EXPECT_FALSE(hidden->ActiveInHierarchy());

    // The whole subtree is disabled before the first OnDestroy runs, so the entries are grouped by
    // hook and not by object.
    world.Destroy(*parent);
    world.EndOfFrame();
    EXPECT_THAT(Take(), ElementsAre("p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"));
    EXPECT_FALSE(child->IsAlive());
    EXPECT_FALSE(hidden->IsAlive());
}

TEST_F(WorldTest, ComponentEnabledDuringUpdateWaitsForTheNextFrame) {
    auto object = world.CreateObject("A");
    auto first = object->AddComponent<Recorder>(journal, "a");
    first->onUpdate = [&] {
        // Marker serves as a done flag; without it, each later Update of "a" would add another
        // "b".
        if (object->GetComponent<Marker>() == nullptr) {
            object->AddComponent<Marker>();
            object->AddComponent<Recorder>(journal, "b");
        }
    };
    Take();
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.Update", "b.Awake", "b.OnEnable"));
    // A pass runs its pending Start calls before its updates, so b.Start stands ahead of a.Update
    // although "b" was added later.
    Frame();
    EXPECT_THAT(Take(), ElementsAre("b.Start", "a.Update", "b.Update"));
}

TEST_F(WorldTest, ExceptionInAHookReachesTheSinkAndTheFrameGoesOn) {
    std::vector<std::string> errors;
    world.SetErrorSink([&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    });
    auto object = world.CreateObject("A");
    auto failing = object->AddComponent<Recorder>(journal, "a");
    // The recorder "b" comes after this one in the same pass, so its Update entry shows that a
    // throwing hook does not cut the pass short.
    failing->onUpdate = [] { throw std::runtime_error("broken"); };
    object->AddComponent<Recorder>(journal, "b");
    Take();
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a.Start", "b.Start", "a.Update", "b.Update"));
    EXPECT_THAT(errors, ElementsAre("broken"));
}

TEST_F(WorldTest, InstanceIdsAreUniqueAcrossObjectsAndComponents) {
    auto a = world.CreateObject("A");
    auto b = world.CreateObject("B");
    auto ca = a->AddComponent<Marker>();
    auto cb = b->AddComponent<Marker>();
    std::set<int> ids{a->InstanceId(), b->InstanceId(), ca->InstanceId(), cb->InstanceId()};
    EXPECT_EQ(ids.size(), 4u);
}

TEST_F(WorldTest, ApplicationMessagesReachEnabledComponentsOfActiveObjects) {
    auto on = world.CreateObject("On");
    on->AddComponent<Recorder>(journal, "on");
    auto off = world.CreateObject("Off");
    off->AddComponent<Recorder>(journal, "off");
    // This recorder has already woken, and its OnDisable entry goes with the Take below. Its
    // silence later comes from the object being inactive.
    off->SetActive(false);
    Take();
    // A subject of its own for this test, so the quit notification does not go through the one
    // installed for the process.
    System::ScopedInstall quit(Reactive::ApplicationQuitSlot(),
                               std::make_shared<Reactive::AsyncSubject<Reactive::Unit>>());
    bool quitNotified = false;
    auto notified = Reactive::OnApplicationQuitAsObservable().Subscribe(
        [&](Reactive::Unit) { quitNotified = true; });
    world.SendApplicationPause(true);
    world.SendApplicationFocus(true);
    world.SendApplicationQuit();
    EXPECT_THAT(Take(), ElementsAre("on.Pause", "on.Focus", "on.Quit"));
    EXPECT_TRUE(quitNotified);
}

TEST_F(WorldTest, PauseAndFocusReachTheirStreamsAfterTheComponentsAndAThrowGoesToTheSink) {
    world.CreateObject("On")->AddComponent<Recorder>(journal, "on");
    Take();
    System::ScopedInstall pause(Reactive::ApplicationPauseSlot(),
                                std::make_shared<Reactive::Subject<bool>>());
    System::ScopedInstall focus(Reactive::ApplicationFocusSlot(),
                                std::make_shared<Reactive::Subject<bool>>());
    std::vector<std::string> sunk;
    world.SetErrorSink([&](std::exception_ptr error) { sunk.push_back(System::MessageOf(error)); });
    auto paused = Reactive::OnApplicationPauseAsObservable().Subscribe([&](bool value) {
        journal.push_back(value ? "stream.Pause" : "stream.Resume");
        // The stream.Resume entry further down shows that the subscription survives its own
        // exception.
        if (value) throw std::runtime_error("pause failed");
    });
    auto focused = Reactive::OnApplicationFocusAsObservable().Subscribe(
        [&](bool value) { journal.push_back(value ? "stream.Focus" : "stream.Blur"); });

    world.SendApplicationPause(true);
    world.SendApplicationFocus(false);
    world.SendApplicationPause(false);
    world.SendApplicationFocus(true);
    EXPECT_THAT(Take(), ElementsAre("on.Pause", "stream.Pause", "on.Blur", "stream.Blur",
                                    "on.Resume", "stream.Resume", "on.Focus", "stream.Focus"));
    EXPECT_THAT(sunk, ElementsAre("pause failed"));
    paused->Dispose();
    focused->Dispose();
}

// Search ----------------------------------------------------------------------------------------

TEST_F(WorldTest, GetComponentsInChildrenIsDepthFirstAndSkipsInactiveUnlessAsked) {
    //  root(1) -> a(2) -> a1(3)
    //          -> b(4, inactive) -> b1(5)
    //          -> c(6)
    auto make = [&](const char* name, GameObject* parent) {
        auto object = world.CreateObject(name);
        if (parent != nullptr) object->Transform().SetParent(&parent->Transform());
        object->AddComponent<Recorder>(journal, name);
        return object;
    };
    auto root = make("root", nullptr);
    auto a = make("a", root.get());
    // The returned pointer is dropped here and for b1 and c; the world keeps these objects alive.
    make("a1", a.get());
    auto b = make("b", root.get());
    make("b1", b.get());
    make("c", root.get());
    b->SetActive(false);

    auto names = [](const std::vector<std::shared_ptr<Recorder>>& found) {
        std::vector<std::string> result;
        for (const auto& r : found) result.push_back(r->GameObject()->Name());
        return result;
    };
    // b1 is skipped because its parent is inactive, although its own flag is still on. a1 comes
    // before c because a subtree is finished before the next sibling.
    EXPECT_THAT(names(root->GetComponentsInChildren<Recorder>()),
                ElementsAre("root", "a", "a1", "c"));
    EXPECT_THAT(names(root->GetComponentsInChildren<Recorder>(true)),
                ElementsAre("root", "a", "a1", "b", "b1", "c"));
    // The search includes the object it starts from, so b finds its own recorder once inactive
    // objects are allowed.
    EXPECT_EQ(b->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(b->GetComponentInChildren<Recorder>(true)->GameObject(), b);
    EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 4u);
    EXPECT_EQ(world.FindObjectsOfType<Recorder>(true).size(), 6u);
    EXPECT_EQ(world.FindObjectOfType<Marker>(), nullptr);
}

// Hierarchy and placement ---------------------------------------------------------------------

TEST_F(WorldTest, ReparentingKeepsWorldPlacementOnlyWhenAsked) {
    auto parent = world.CreateObject("P");
    parent->Transform().SetLocalPosition({10, 0, 0});
    parent->Transform().SetLocalScale({2, 2, 2});
    parent->Transform().SetLocalEulerAngles({0, 0, 90});

    auto kept = world.CreateObject("Kept");
    kept->Transform().SetLocalPosition({10, 4, 0});
    // The offset from the parent is (0, 4, 0). Undoing the 90 degree turn about Z gives (4, 0, 0),
    // and undoing the scale of 2 gives the local position (2, 0, 0). The local scale becomes 1 / 2
    // = 0.5.
    kept->Transform().SetParent(&parent->Transform(), true);
    EXPECT_TRUE(Vector3::Approximately(kept->Transform().Position(), {10, 4, 0}));
    EXPECT_TRUE(Vector3::Approximately(kept->Transform().LocalPosition(), {2, 0, 0}));
    EXPECT_TRUE(Vector3::Approximately(kept->Transform().LocalScale(), {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Vector3::Approximately(kept->Transform().EulerAngles(), {0, 0, 0}, 1e-3f));

    auto moved = world.CreateObject("Moved");
    moved->Transform().SetLocalPosition({1, 0, 0});
    // Here the local values stay and the world position follows: (1, 0, 0) scaled by 2 is (2, 0,
    // 0), turned by 90 degrees is (0, 2, 0), and with the parent's (10, 0, 0) added is (10, 2, 0).
    moved->Transform().SetParent(&parent->Transform(), false);
    EXPECT_EQ(moved->Transform().LocalPosition(), (Vector3{1, 0, 0}));
    EXPECT_TRUE(Vector3::Approximately(moved->Transform().Position(), {10, 2, 0}));

    moved->Transform().SetParent(nullptr, true);
    EXPECT_TRUE(Vector3::Approximately(moved->Transform().Position(), {10, 2, 0}));
    EXPECT_TRUE(Vector3::Approximately(moved->Transform().LocalScale(), {2, 2, 2}));
    // kept is already a child of parent, so this would close a cycle and is refused.
    EXPECT_THROW(parent->Transform().SetParent(&kept->Transform()), System::ArgumentException);
}

TEST_F(WorldTest, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    auto hidden = world.CreateObject("Hidden");
    hidden->SetActive(false);
    auto object = world.CreateObject("A");
    object->AddComponent<Recorder>(journal, "a");
    Take();
    object->Transform().SetParent(&hidden->Transform());
    object->Transform().SetParent(nullptr);
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnEnable"));
}

TEST_F(WorldTest, SiblingOrderCanBeReadAndChanged) {
    auto parent = world.CreateObject("P");
    // Keeps creation order whatever happens to the sibling order, so index 0 is a, 1 is b and 2 is
    // c throughout.
    std::vector<std::shared_ptr<GameObject>> children;
    for (const char* name : {"a", "b", "c"}) {
        children.push_back(world.CreateObject(name));
        children.back()->Transform().SetParent(&parent->Transform());
    }
    auto order = [&] {
        std::string result;
        for (Transform* t : parent->Transform().Children()) result += t->GameObject().Name();
        return result;
    };
    children[0]->Transform().SetAsLastSibling();
    EXPECT_EQ(order(), "bca");
    children[0]->Transform().SetAsFirstSibling();
    EXPECT_EQ(order(), "abc");
    children[2]->Transform().SetSiblingIndex(1);
    EXPECT_EQ(order(), "acb");
    // An index out of range is clamped, not refused: -3 acts as 0, and 99 as the last place, 2.
    children[1]->Transform().SetSiblingIndex(-3);
    EXPECT_EQ(order(), "bac");
    children[1]->Transform().SetSiblingIndex(99);
    EXPECT_EQ(order(), "acb");
    EXPECT_EQ(children[1]->Transform().GetSiblingIndex(), 2);
    EXPECT_EQ(&parent->Transform().GetChild(1), &children[2]->Transform());
    world.Destroy(*children[2]);
    world.EndOfFrame();
    EXPECT_EQ(order(), "ab");
    // Reordering a destroyed transform does nothing, while SetParent throws whether the destroyed
    // one is the child or the new parent.
    children[2]->Transform().SetAsLastSibling();
    EXPECT_THROW(children[2]->Transform().SetParent(&parent->Transform()),
                 System::InvalidOperationException);
    EXPECT_THROW(children[0]->Transform().SetParent(&children[2]->Transform()),
                 System::InvalidOperationException);
    EXPECT_EQ(order(), "ab");
}

TEST_F(WorldTest, RectLayoutDerivesOffsetsRectAndLocalPosition) {
    auto parent = world.CreateUIObject("Parent");
    parent->GetRectTransform()->SetSizeDelta({1000, 2000});
    auto child = world.CreateUIObject("Child");
    child->Transform().SetParent(&parent->Transform(), false);
    RectTransform& rect = *child->GetRectTransform();

    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    // The width is 1000 - 10 - 30 = 960 and the height 2000 - 20 - 40 = 1940. The rectangle is
    // measured from the pivot at its centre, so its corner is (-480, -970).
    EXPECT_EQ(rect.GetRect(), (Rect{-480, -970, 960, 1940}));
    EXPECT_EQ(rect.OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rect.OffsetMax(), (Vector2{-30, -40}));
    // In the parent's space the left edge is at -500 + 10 = -490, and half the width, 480, puts
    // the pivot at -10. Vertically, -1000 + 20 + 970 gives -10 as well.
    EXPECT_EQ(child->Transform().LocalPosition(), (Vector3{-10, -10, 0}));

    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({0, 0});
    child->Transform().SetLocalPosition({100, 50, 3});
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{100, 50}));
    parent->GetRectTransform()->SetPivot({0, 0});  // moves the parent's rectangle, not the child
    // With the parent's pivot at its corner, the centre that the child is anchored to lies at
    // (500, 1000). The anchored position (100, 50) is unchanged, which gives (600, 1050), and z is
    // left alone.
    EXPECT_EQ(child->Transform().LocalPosition(), (Vector3{600, 1050, 3}));
}

// Templates and scenes -------------------------------------------------------------------------

TEST_F(WorldTest, InstantiateBuildsTheWholeTreeBeforeAnyAwake) {
    world.RegisterTemplate("Popup", [&](World& w) {
        auto root = w.CreateObject("Popup");
        root->Transform().SetLocalPosition({5, 0, 0});
        auto recorder = root->AddComponent<Recorder>(journal, "popup");
        // Captures root as a raw pointer because the callback is stored in root's own component,
        // where a shared pointer would make the object keep itself alive.
        recorder->onAwake = [&journal = journal, root = root.get()] {
            journal.push_back(root->GetComponentInChildren<Marker>() ? "sees child" : "blind");
        };
        auto child = w.CreateObject("Body");
        child->Transform().SetParent(&root->Transform(), false);
        child->AddComponent<Recorder>(journal, "body");
        child->AddComponent<Marker>();
        // These objects are active, yet AddComponent has woken none of them: waking is held back
        // until the builder has returned.
        EXPECT_THAT(journal, IsEmpty());
        return root;
    });
    auto canvas = world.CreateObject("Canvas");
    canvas->Transform().SetLocalPosition({100, 0, 0});

    auto popup = world.Instantiate("Popup", &canvas->Transform());
    EXPECT_EQ(popup->Transform().Parent(), &canvas->Transform());
    // Keeping the world position under a canvas at x = 100 would have given -95 here instead of
    // the template's 5.
    EXPECT_EQ(popup->Transform().LocalPosition(), (Vector3{5, 0, 0}));
    EXPECT_THAT(Take(), ElementsAre("popup.Awake", "sees child", "popup.OnEnable", "body.Awake",
                                    "body.OnEnable"));
    // Runs the builder again, with its check for an empty journal, so the Take above has to come
    // first.
    auto second = world.Instantiate<Recorder>("Popup");
    EXPECT_NE(second->GameObject(), popup);
    EXPECT_THROW(world.Instantiate("Missing"), System::ArgumentException);
}

TEST_F(WorldTest, LoadingASceneReplacesEverythingButKeptObjects) {
    int built = 0;
    world.RegisterScene("Scenes/main", [&](World& w) {
        ++built;
        w.CreateObject("Context")->AddComponent<Recorder>(journal, "context");
    });
    auto kept = world.CreateObject("Console");
    kept->AddComponent<Recorder>(journal, "console");
    world.DontDestroyOnLoad(*kept);
    auto doomed = world.CreateObject("Old");
    doomed->AddComponent<Recorder>(journal, "old");
    Take();

    // The load is only queued here. EndOfFrame destroys the old objects first and then runs the
    // scene's builder.
    world.LoadScene("Scenes/main");
    EXPECT_TRUE(doomed->IsAlive());
    world.EndOfFrame();
    EXPECT_THAT(Take(),
                ElementsAre("old.OnDisable", "old.OnDestroy", "context.Awake", "context.OnEnable"));
    EXPECT_FALSE(doomed->IsAlive());
    EXPECT_TRUE(kept->IsAlive());
    EXPECT_EQ(world.ActiveSceneName(), "Scenes/main");

    // Loading the scene that is already active is a full reload, so the builder runs a second
    // time.
    world.LoadScene("Scenes/main");
    world.EndOfFrame();
    EXPECT_THAT(Take(), ElementsAre("context.OnDisable", "context.OnDestroy", "context.Awake",
                                    "context.OnEnable"));
    EXPECT_EQ(built, 2);
    // The two roots are Console, kept through both loads, and the Context of the latest load.
    EXPECT_EQ(world.RootObjects().size(), 2u);
    EXPECT_THROW(world.LoadScene("Scenes/none"), System::ArgumentException);
}

TEST_F(WorldTest, ShutdownDestroysEverythingWithHooks) {
    world.CreateObject("A")->AddComponent<Recorder>(journal, "a");
    Take();
    world.Shutdown();
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
    EXPECT_EQ(world.ObjectCount(), 0u);
}

// Makes a new object with the same component when it is destroyed, `left` times.
class Spawner : public Component {
  public:
    Spawner(std::vector<std::string>& journal, int left) : journal_(journal), left_(left) {}
    // Runs in the middle of a destruction, so the new object appears while the world is removing
    // others. A count of 2 leads to the entries 2, 1 and 0, and the last spawner makes nothing.
    void OnDestroy() override {
        journal_.push_back("destroyed " + std::to_string(left_));
        if (left_ > 0) {
            World::Current().CreateObject("Spawned")->AddComponent<Spawner>(journal_, left_ - 1);
        }
    }

  private:
    std::vector<std::string>& journal_;
    int left_;
};

TEST_F(WorldTest, ShutdownAlsoEndsWhatHooksMakeWhileTheWorldEnds) {
    std::vector<std::string> errors;
    world.SetErrorSink(
        [&](std::exception_ptr error) { errors.push_back(System::MessageOf(error)); });
    world.CreateObject("A")->AddComponent<Spawner>(journal, 2);
    // A single call has to go on until no new objects appear, here through three generations, and
    // does so without reporting an error.
    world.Shutdown();
    EXPECT_THAT(Take(), ElementsAre("destroyed 2", "destroyed 1", "destroyed 0"));
    EXPECT_EQ(world.ObjectCount(), 0u);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WorldTest, AHookThatKeepsMakingObjectsCannotHoldTheShutdownForever) {
    std::vector<std::string> errors;
    world.SetErrorSink(
        [&](std::exception_ptr error) { errors.push_back(System::MessageOf(error)); });
    // Far more generations than Shutdown follows: it gives up after 16 destroyed spawners and
    // reports one error to the sink, so the call returns.
    world.CreateObject("A")->AddComponent<Spawner>(journal, 1'000'000);
    world.Shutdown();
    EXPECT_EQ(Take().size(), 16u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("still being made"));
}

}  // namespace
}  // namespace Norvale::Scene

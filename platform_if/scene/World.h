#pragma once
// The scene: every live object, the lifecycle of every component, the stored templates
// ("prefabs") and the named scenes. One world is current for the process (World::Current); the
// host drives it once per frame: UpdatePass (Start and Update of components), then EndOfFrame
// (destroys requested during the frame, then a requested scene load).
//
//   world.RegisterTemplate("Popup", [](World& w) { auto root = w.CreateObject("Popup"); ...; return
//   root; }); auto popup = world.Instantiate("Popup", &canvas->Transform()); world.Destroy(*popup);
//   // gone at the end of the frame
//
// - Scene host additions: `World::Instantiate(original, parent)` copies an object tree (each
//   component through `Component::Clone`; `UI::Image` copies itself; others refuse with
//   `NotSupportedException`); `Engine::Sprite::Create(texture, rect, pivot, pixelsPerUnit)` and
//   `UI::Image::SetSprite(SpritePtr)`; `Engine::Random::Range(int min, int max)` (half-open).

#include "platform_if/runtime/ProcessSlot.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/Screen.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Scene {

class World {
  public:
    using TemplateBuilder = std::function<std::shared_ptr<GameObject>(World&)>;
    using SceneBuilder = std::function<void(World&)>;
    using ErrorSink = std::function<void(std::exception_ptr)>;

    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    // Releases every object without running hooks; use Shutdown first for an orderly end.
    ~World();

    // The process-wide current world. Current() throws InvalidOperationException when none is set.
    static World& Current();
    static bool HasCurrent();
    static void SetCurrent(World* world);
    // The slot behind Current; it holds handles that do not own their world (see Unowned).
    static System::ProcessSlot<World>& CurrentSlot();
    // A handle to `world` that does not keep it alive, for installing in CurrentSlot.
    static std::shared_ptr<World> Unowned(World* world);
    // Unique for every world made in the process, so state kept per world can tell a new one.
    std::uint64_t Id() const { return id_; }

    // Objects.
    std::shared_ptr<GameObject> CreateObject(std::string name);
    std::shared_ptr<GameObject> CreateUIObject(std::string name);
    // Marks the object, its children and their components for destruction at the end of the
    // frame. Until then they stay alive and usable.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Keeps the object's whole hierarchy, from its root down, when another scene is loaded.
    void DontDestroyOnLoad(GameObject& object);
    std::size_t ObjectCount() const { return objects_.size(); }
    std::vector<std::shared_ptr<GameObject>> RootObjects() const;

    // The first or every component of a type on objects active in the hierarchy, in creation
    // order of their objects; inactive ones too when asked.
    template <typename T>
    std::shared_ptr<T> FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : objects_) {
            if (!includeInactive && !object->ActiveInHierarchy()) continue;
            if (auto found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<std::shared_ptr<T>> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& object : objects_) {
            if (!includeInactive && !object->ActiveInHierarchy()) continue;
            for (auto& component : object->GetComponents<T>())
                found.push_back(std::move(component));
        }
        return found;
    }

    // Templates. Instantiate builds the tree, parents it (keeping its local placement) and only
    // then wakes its components, so every Awake sees the whole tree. Unknown names throw
    // ArgumentException.
    void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    bool HasTemplate(const std::string& name) const;
    std::shared_ptr<GameObject> Instantiate(const std::string& templateName,
                                            Transform* parent = nullptr);
    template <typename T>
    std::shared_ptr<T> Instantiate(const std::string& templateName, Transform* parent = nullptr) {
        return Instantiate(templateName, parent)->template GetComponent<T>();
    }

    // Copies `original` and everything below it (names, active flags, local placement,
    // rectangle layouts and components, each through its Clone) under `parent`, keeping the
    // local placement, and wakes the copy as Instantiate does. Throws NotSupportedException,
    // naming the object, before anything is made when a component cannot be copied.
    std::shared_ptr<GameObject> Instantiate(const GameObject& original, Transform* parent);

    // Scenes. LoadScene takes effect at the end of the frame: every object not kept across loads
    // is destroyed, then the scene's builder runs. Unknown names throw ArgumentException.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    void LoadScene(const std::string& name);
    const std::string& ActiveSceneName() const { return activeScene_; }

    // Screen size and safe area.
    const ScreenSettings& Screen() const { return screen_; }
    void SetScreen(const ScreenSettings& screen) { screen_ = screen; }

    // The scaled time of the frame being updated, in seconds.
    float DeltaTime() const { return deltaTime_; }

    // Frame passes, called by the host.
    void UpdatePass(float scaledDeltaTime);
    void EndOfFrame();
    // The components' hooks first, then the application's pause, focus and quit streams
    // (platform_if/rx/ApplicationPauseAndFocus.h, ApplicationQuit.h).
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    // Destroys every object now, with their hooks, and then what those hooks made. Only the first
    // call does anything.
    void Shutdown();

    // Where exceptions escaping component hooks go; by default they are written to stderr.
    void SetErrorSink(ErrorSink sink) { errorSink_ = std::move(sink); }
    void ReportError(std::exception_ptr error) const;

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    // Held while a template or scene is being built: components added meanwhile wake up
    // together when the last guard ends.
    class ConstructionScope {
      public:
        explicit ConstructionScope(World& world);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;

      private:
        World& world_;
    };

    struct ClonePlan;
    static ClonePlan PlanClone(const GameObject& original);
    std::shared_ptr<GameObject> BuildClone(const ClonePlan& plan);

    std::shared_ptr<GameObject> Register(std::shared_ptr<GameObject> object);
    void OnAttached(GameObject& object, Component& component);
    void OnActivated(GameObject& object);
    void OnDeactivated(GameObject& object);
    void ActivateComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void RefreshActiveInHierarchy(GameObject& object);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void RemoveFromUpdateList(Component& component);
    void CompactUpdateList();
    void RunPendingStarts();
    void FlushDestroys();
    void PerformSceneLoad();
    std::vector<Transform*>& Roots() { return roots_; }
    template <typename Hook>
    void Call(Component& component, Hook hook);

    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> updateList_;
    bool updateListDirty_ = false;
    std::vector<std::weak_ptr<Component>> pendingStarts_;
    std::vector<std::weak_ptr<GameObject>> pendingWake_;
    std::vector<std::shared_ptr<GameObject>> pendingObjectDestroys_;
    std::vector<std::shared_ptr<Component>> pendingComponentDestroys_;
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    bool sceneLoadPending_ = false;
    bool shutDown_ = false;
    int constructionDepth_ = 0;
    int nextInstanceId_ = 0;
    float deltaTime_ = 0;
    ScreenSettings screen_;
    ErrorSink errorSink_;
    std::uint64_t id_;
};

// Shortcuts on the world the object or component belongs to.
inline void Destroy(GameObject& object) {
    object.World().Destroy(object);
}
inline void Destroy(Component& component) {
    if (component.IsAlive()) component.World().Destroy(component);
}

// Makes `world` current for the life of this object, then puts back the world that was.
class ScopedCurrentWorld : public System::ScopedInstall<World> {
  public:
    explicit ScopedCurrentWorld(World& world)
        : ScopedInstall(World::CurrentSlot(), World::Unowned(&world)) {}
};

}  // namespace Norvale::Scene

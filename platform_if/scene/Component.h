#pragma once
// The base of everything attached to a scene object: screens, widgets, animators, the program's
// own behaviours. The scene calls the hooks below; a component never calls them itself.
//
// Lifecycle, as the program relies on it:
//   Awake      once, when the component's object is first active in the hierarchy;
//   OnEnable   each time the component becomes enabled on an active object (after Awake);
//   Start      once, before the component's first Update;
//   Update     every frame while enabled on an active object;
//   OnDisable  each time it stops being enabled or active (also before OnDestroy);
//   OnDestroy  once, at the end of the frame in which the component or its object was destroyed,
//              when Awake had run.
// An exception that escapes a hook is handed to the scene's error sink and the scene goes on.

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Scene {

class GameObject;
class Transform;
class RectTransform;
class World;

class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // The object this component is attached to; null once the component has been destroyed.
    std::shared_ptr<Scene::GameObject> GameObject() const;
    // The object's transform. Throws InvalidOperationException once the component is destroyed.
    Scene::Transform& Transform() const;
    // The object's rectangle layout, or null when it has none (or the component is destroyed).
    Scene::RectTransform* GetRectTransform() const;
    Scene::World& World() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // True until the end of the frame in which the component or its object was destroyed.
    bool IsAlive() const { return owner_ != nullptr; }
    int InstanceId() const { return instanceId_; }

    template <typename T>
    std::shared_ptr<T> GetComponent() const;

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // A new, unattached component with this one's settings, for World::Instantiate of an
    // object; null (the default) when the component cannot be copied.
    virtual std::shared_ptr<Component> Clone() const { return nullptr; }

  private:
    friend class Scene::GameObject;
    friend class Scene::World;

    Scene::GameObject* owner_ = nullptr;
    int instanceId_ = 0;
    int updateIndex_ = -1;
    bool enabled_ = true;
    bool awoken_ = false;
    bool lifecycleEnabled_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
};

// Liveness through handles: a null handle, a destroyed component or object, or an expired weak
// handle all count as gone.
template <typename T>
bool IsAlive(const std::shared_ptr<T>& handle) {
    return handle != nullptr && handle->IsAlive();
}
template <typename T>
bool IsAlive(const std::weak_ptr<T>& handle) {
    return IsAlive(handle.lock());
}

}  // namespace Norvale::Scene

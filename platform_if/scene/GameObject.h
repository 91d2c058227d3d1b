#pragma once
// A scene object: a name, an active flag, a transform (and, for widgets, a rectangle layout) and
// an ordered list of components. Objects are made through World::CreateObject (or the
// GameObject::Create shortcut on the current world) and live until destroyed; the world owns them,
// and a handle kept elsewhere only tells whether the object is still alive.
//
//   auto panel = GameObject::CreateUI("Panel");
//   auto image = panel->AddComponent<UI::Image>();
//   panel->Transform().SetParent(&canvas->Transform(), false);

#include "platform_if/scene/Component.h"
#include "platform_if/scene/RectTransform.h"
#include "platform_if/scene/Transform.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Scene {

class World;

class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    // Made by World; use World::CreateObject or the shortcuts below.
    GameObject(Scene::World& world, std::string name, int instanceId);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // A new root object of the current world, active, at the origin.
    static std::shared_ptr<GameObject> Create(std::string name);
    // The same, with a rectangle layout.
    static std::shared_ptr<GameObject> CreateUI(std::string name);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int InstanceId() const { return instanceId_; }
    Scene::World& World() const { return world_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // True until the end of the frame in which the object was destroyed.
    bool IsAlive() const { return alive_; }

    Scene::Transform& Transform() { return transform_; }
    const Scene::Transform& Transform() const { return transform_; }
    // Null when the object has no rectangle layout.
    Scene::RectTransform* GetRectTransform() const { return rect_.get(); }
    // Gives the object a rectangle layout (once; later calls return the same one).
    Scene::RectTransform& AddRectTransform();

    template <typename T, typename... Args>
    std::shared_ptr<T> AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }

    template <typename T>
    std::shared_ptr<T> GetComponent() const {
        for (const auto& component : components_) {
            if (auto typed = std::dynamic_pointer_cast<T>(component)) return typed;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<std::shared_ptr<T>> GetComponents() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& component : components_) {
            if (auto typed = std::dynamic_pointer_cast<T>(component)) found.push_back(typed);
        }
        return found;
    }

    // Depth-first, this object first, then each child's subtree in sibling order. Objects that
    // are inactive in the hierarchy (and everything below them) are skipped unless asked for.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<std::shared_ptr<T>> found;
        CollectInChildren<T>(found, includeInactive, false);
        return found;
    }
    template <typename T>
    std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const {
        std::vector<std::shared_ptr<T>> found;
        CollectInChildren<T>(found, includeInactive, true);
        return found.empty() ? nullptr : found.front();
    }
    // This object, then each parent up to the root.
    template <typename T>
    std::shared_ptr<T> GetComponentInParent() const {
        for (const Scene::Transform* t = &transform_; t != nullptr; t = t->Parent()) {
            if (auto found = t->GameObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

  private:
    friend class Scene::World;
    friend class Scene::Transform;
    friend class Scene::Component;

    void Attach(const std::shared_ptr<Component>& component);

    template <typename T>
    void CollectInChildren(std::vector<std::shared_ptr<T>>& found, bool includeInactive,
                           bool firstOnly) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& component : components_) {
            if (auto typed = std::dynamic_pointer_cast<T>(component)) {
                found.push_back(typed);
                if (firstOnly) return;
            }
        }
        for (const Scene::Transform* child : transform_.Children()) {
            child->GameObject().CollectInChildren<T>(found, includeInactive, firstOnly);
            if (firstOnly && !found.empty()) return;
        }
    }

    Scene::World& world_;
    std::string name_;
    int instanceId_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool alive_ = true;
    bool destroyPending_ = false;
    // Set while its subtree is being destroyed: it is gone whatever the hooks do to its place.
    bool destroying_ = false;
    bool keptAcrossLoads_ = false;
    std::size_t registryIndex_ = 0;
    Scene::Transform transform_;
    std::unique_ptr<Scene::RectTransform> rect_;
    std::vector<std::shared_ptr<Component>> components_;
};

template <typename T>
std::shared_ptr<T> Component::GetComponent() const {
    return owner_ == nullptr ? nullptr : owner_->GetComponent<T>();
}

}  // namespace Norvale::Scene

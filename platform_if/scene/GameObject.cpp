/*
 * Connects a scene object to its world: creation goes through the current world, and changes to
 * the active flag or the component list are reported to the object's own world.
 */
#include "platform_if/scene/GameObject.h"

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/World.h"

namespace Norvale::Scene {

GameObject::GameObject(Scene::World& world, std::string name, int instanceId)
    : world_(world), name_(std::move(name)), instanceId_(instanceId), transform_(*this) {}

GameObject::~GameObject() = default;

std::shared_ptr<GameObject> GameObject::Create(std::string name) {
    return World::Current().CreateObject(std::move(name));
}

std::shared_ptr<GameObject> GameObject::CreateUI(std::string name) {
    return World::Current().CreateUIObject(std::move(name));
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A destroyed object still records its own flag, but the world is no longer asked to update
    // the hierarchy for it.
    if (alive_) world_.RefreshActiveInHierarchy(*this);
}

Scene::RectTransform& GameObject::AddRectTransform() {
    if (rect_ == nullptr) {
        // The local position the object had becomes its anchored position's starting point.
        const Vector3 position = transform_.LocalPosition();
        rect_ = std::make_unique<Scene::RectTransform>(*this);
        // The position had to be read before rect_ was set: from then on x and y are derived from
        // the anchors, and this call stores them as the anchored position.
        transform_.SetLocalPosition(position);
    }
    return *rect_;
}

void GameObject::Attach(const std::shared_ptr<Component>& component) {
    if (!alive_) {
        throw System::InvalidOperationException("Cannot add a component to a destroyed object.");
    }
    if (component->owner_ != nullptr) {
        throw System::InvalidOperationException("The component is already attached to an object.");
    }
    components_.push_back(component);
    // The component is already in the list when the world is told, so lookups made from there can
    // find it.
    world_.OnAttached(*this, *component);
}

}  // namespace Norvale::Scene

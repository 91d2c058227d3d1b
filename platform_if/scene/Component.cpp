/*
 * Gives a component access to its object and world through owner_, a plain pointer that is null
 * while there is no owner. Lookups that can express absence return null, while those returning a
 * reference throw. SetEnabled records the flag and leaves the lifecycle work to World.
 */
#include "platform_if/scene/Component.h"

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/World.h"

namespace Norvale::Scene {
namespace {

[[noreturn]] void ThrowDestroyed() {
    throw System::InvalidOperationException("The object of this component has been destroyed.");
}

}  // namespace

std::shared_ptr<Scene::GameObject> Component::GameObject() const {
    return owner_ == nullptr ? nullptr : owner_->shared_from_this();
}

Scene::Transform& Component::Transform() const {
    if (owner_ == nullptr) ThrowDestroyed();
    return owner_->Transform();
}

Scene::RectTransform* Component::GetRectTransform() const {
    return owner_ == nullptr ? nullptr : owner_->GetRectTransform();
}

Scene::World& Component::World() const {
    if (owner_ == nullptr) ThrowDestroyed();
    return owner_->World();
}

bool Component::IsActiveAndEnabled() const {
    return owner_ != nullptr && enabled_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_ == nullptr) return;
    if (enabled) {
        // Before Awake or on an inactive object only the flag changes. The lifecycleEnabled_ test
        // avoids enabling twice.
        if (awoken_ && owner_->ActiveInHierarchy() && !lifecycleEnabled_) {
            owner_->World().EnableComponent(*this);
        }
    } else {
        owner_->World().DisableComponent(*this);
    }
}

}  // namespace Norvale::Scene

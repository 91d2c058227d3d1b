#pragma once
// Placement and hierarchy of one scene object: parent, ordered children, and local position,
// rotation and scale. Every object has exactly one; it lives and dies with its object.

#include "platform_if/scene/Quaternion.h"
#include "platform_if/scene/Vector3.h"

#include <cstddef>
#include <vector>

namespace Norvale::Scene {

class GameObject;
class World;

class Transform {
  public:
    explicit Transform(Scene::GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Scene::GameObject& GameObject() const { return owner_; }

    // Hierarchy. A null parent makes the object a root of the scene.
    Transform* Parent() const { return parent_; }
    // Keeping the world placement recomputes the local values so that the object stays where it
    // is on screen; otherwise the local values are kept and the object moves with its new parent.
    // Throws InvalidOperationException when either object is destroyed, ArgumentException when the
    // parent is the object itself or below it. A destroyed object keeps no sibling order.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    std::size_t ChildCount() const { return children_.size(); }
    Transform& GetChild(std::size_t index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    void DetachChildren();
    bool IsChildOf(const Transform& ancestor) const;

    // Order among siblings (the roots of the scene for a root): later ones are drawn in front.
    int GetSiblingIndex() const;
    // Indexes out of range are clamped to the first or last place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Local placement, relative to the parent.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation; }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    // World placement, through every parent.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale, ignoring the skew a rotated parent would give.
    Vector3 LossyScale() const;
    // Rotates by Euler angles in degrees in the object's own local space.
    void Rotate(Vector3 eulerDegrees);

  private:
    friend class Scene::World;

    std::vector<Transform*>& SiblingList();

    Scene::GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
};

}  // namespace Norvale::Scene

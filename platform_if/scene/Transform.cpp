/*
 * Maintains the parent and sibling links of scene objects and converts between local and world
 * placement. World values are computed on demand by recursing through the parents, and the setters
 * apply the inverse to store local ones. For an object with a rectangle layout, local x and y live
 * in its anchored position, so the position code goes through LocalPosition and SetLocalPosition
 * rather than the field.
 */
#include "platform_if/scene/Transform.h"

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/World.h"

#include <algorithm>

namespace Norvale::Scene {

// The list follows parent_, so a reference taken before parent_ changes still names the old list.
std::vector<Transform*>& Transform::SiblingList() {
    return parent_ != nullptr ? parent_->children_ : owner_.World().Roots();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself; SetParent relies on
    // that to refuse an object as its own parent.
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (!owner_.IsAlive() || (parent != nullptr && !parent->owner_.IsAlive())) {
        throw System::InvalidOperationException("Cannot re-parent to or from a destroyed object.");
    }
    if (parent == parent_) return;
    if (parent != nullptr && parent->IsChildOf(*this)) {
        throw System::ArgumentException(
            "An object cannot become a child of itself or of one of its own children.", "parent");
    }
    // World values depend on the parent chain, so they must be read before the links change.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    auto& oldSiblings = SiblingList();
    oldSiblings.erase(std::find(oldSiblings.begin(), oldSiblings.end(), this));
    parent_ = parent;
    // With parent_ updated, this is the new parent's list or the world's roots; the object joins
    // as the last sibling.
    SiblingList().push_back(this);

    if (worldPositionStays) {
        if (parent_ == nullptr) {
            localRotation_ = worldRotation;
            localScale_ = worldScale;
            SetLocalPosition(worldPosition);
        } else {
            const Quaternion inverse = parent_->Rotation().Inverse();
            const Vector3 parentScale = parent_->LossyScale();
            localRotation_ = inverse * worldRotation;
            localScale_ = Vector3::SafeDivide(worldScale, parentScale);
            // This must come after parent_ is set, because with a rectangle layout the anchor
            // reference is measured in the new parent's rectangle. Subtracting the position,
            // undoing the rotation and then dividing by the scale reverses the steps in Position.
            SetLocalPosition(
                Vector3::SafeDivide(inverse * (worldPosition - parent_->Position()), parentScale));
        }
    }
    // The new parent may be inactive, or the old one may have been, so the effective active state
    // is worked out again.
    owner_.World().RefreshActiveInHierarchy(owner_);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

Transform& Transform::GetChild(std::size_t index) const {
    if (index >= children_.size()) throw System::ArgumentOutOfRangeException("index");
    return *children_[index];
}

// Each SetParent call removes the child from children_, which ends the loop. Taking from the back
// means children A, B, C join the roots as C, B, A.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
    if (!owner_.IsAlive()) return 0;
    auto& siblings = const_cast<Transform*>(this)->SiblingList();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!owner_.IsAlive()) return;
    auto& siblings = SiblingList();
    const int last = static_cast<int>(siblings.size()) - 1;
    // The list contains at least this transform, so last is never below 0 and the clamp range is
    // valid.
    const int target = std::clamp(index, 0, last);
    const int current = GetSiblingIndex();
    if (target == current) return;
    siblings.erase(siblings.begin() + current);
    // The target is the final index, counted after the removal: moving A to 2 in A, B, C, D leaves
    // B, C, D and then gives B, C, A, D.
    siblings.insert(siblings.begin() + target, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}

Vector3 Transform::LocalPosition() const {
    if (const RectTransform* rect = owner_.GetRectTransform()) {
        const Vector2 point = rect->AnchorReference() + rect->AnchoredPosition();
        return {point.x, point.y, localPosition_.z};
    }
    return localPosition_;
}

void Transform::SetLocalPosition(Vector3 position) {
    if (RectTransform* rect = owner_.GetRectTransform()) {
        // Inverse of LocalPosition: the anchor reference added there is subtracted here. Only z is
        // kept in localPosition_ for such objects.
        rect->SetAnchoredPosition(Vector2{position.x, position.y} - rect->AnchorReference());
        localPosition_.z = position.z;
        return;
    }
    localPosition_ = position;
}

Vector3 Transform::Position() const {
    if (parent_ == nullptr) return LocalPosition();
    // Scale, then rotate, then translate. A local (1, 0, 0) under a parent at (10, 0, 0), scaled
    // by 2 and turned 90 degrees about z, ends at (10, 2, 0).
    return parent_->Position() +
           parent_->Rotation() * Vector3::Scale(parent_->LossyScale(), LocalPosition());
}

void Transform::SetPosition(Vector3 position) {
    if (parent_ == nullptr) {
        SetLocalPosition(position);
        return;
    }
    SetLocalPosition(Vector3::SafeDivide(
        parent_->Rotation().Inverse() * (position - parent_->Position()), parent_->LossyScale()));
}

Quaternion Transform::Rotation() const {
    return parent_ == nullptr ? localRotation_ : parent_->Rotation() * localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    localRotation_ = parent_ == nullptr ? rotation : parent_->Rotation().Inverse() * rotation;
}

Vector3 Transform::LossyScale() const {
    return parent_ == nullptr ? localScale_ : Vector3::Scale(parent_->LossyScale(), localScale_);
}

void Transform::Rotate(Vector3 eulerDegrees) {
    // Multiplying on the right applies the new turn before the existing rotation, so it is about
    // the object's own axes.
    localRotation_ = localRotation_ * Quaternion::Euler(eulerDegrees);
}

}  // namespace Norvale::Scene

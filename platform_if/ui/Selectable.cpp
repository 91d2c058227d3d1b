/*
 * Decides whether a widget accepts input by walking from its own object up through its parents and
 * asking the canvas groups on the way.
 */
#include "platform_if/ui/Selectable.h"

#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/CanvasGroup.h"

namespace Norvale::UI {

bool Selectable::IsInteractable() const {
    if (!interactable_ || !IsActiveAndEnabled()) return false;
    for (const Scene::Transform* t = &Transform(); t != nullptr; t = t->Parent()) {
        for (const auto& group : t->GameObject().GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            if (!group->Interactable()) return false;
            // Tested after Interactable, so a group that ignores its parents can still refuse
            // input itself.
            if (group->IgnoreParentGroups()) return true;
        }
    }
    return true;
}

}  // namespace Norvale::UI

/*
 * Passes layout requests on to an object's groups, either counting a pass at once or only setting
 * their mark.
 */
#include "platform_if/ui/LayoutGroup.h"

#include "platform_if/scene/GameObject.h"

namespace Norvale::UI::LayoutRebuilder {

void ForceRebuildLayoutImmediate(Scene::GameObject& root) {
    for (const auto& group : root.GetComponentsInChildren<LayoutGroup>(true)) group->Rebuild();
}

void MarkLayoutForRebuild(Scene::GameObject& root) {
    // Groups on child objects are not marked.
    for (const auto& group : root.GetComponents<LayoutGroup>()) group->MarkForRebuild();
}

}  // namespace Norvale::UI::LayoutRebuilder

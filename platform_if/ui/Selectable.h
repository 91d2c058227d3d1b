#pragma once
// The base of widgets a player acts on (buttons, toggles, inputs): they act only while enabled on
// an active object, interactable themselves and in no group that refuses input.

#include "platform_if/scene/Component.h"

namespace Norvale::UI {

class Selectable : public Scene::Component {
  public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Interactable, active and enabled, and every group opacity above allows input.
    bool IsInteractable() const;

  private:
    bool interactable_ = true;
};

}  // namespace Norvale::UI

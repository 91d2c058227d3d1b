#pragma once
// A button with a click event. Click() is a player's tap: it raises the event only when the
// button can be acted on, and says whether it did.

#include "platform_if/scene/Event.h"
#include "platform_if/ui/Selectable.h"

namespace Norvale::UI {

class Button : public Selectable {
  public:
    Scene::Event<>& OnClick() { return onClick_; }
    bool Click() {
        if (!IsInteractable()) return false;
        onClick_.Invoke();
        return true;
    }

  private:
    Scene::Event<> onClick_;
};

}  // namespace Norvale::UI

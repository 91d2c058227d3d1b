#pragma once
// An on/off switch. Setting the value raises the change event when it changes; a tap flips it
// and then raises the pointer-click event, which a value set by code never raises.

#include "platform_if/scene/Event.h"
#include "platform_if/ui/Selectable.h"

namespace Norvale::UI {

class Toggle : public Selectable {
  public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value) {
        if (value == isOn_) return;
        isOn_ = value;
        onValueChanged_.Invoke(isOn_);
    }
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }
    Scene::Event<bool>& OnValueChanged() { return onValueChanged_; }
    Scene::Event<>& OnPointerClick() { return onPointerClick_; }
    bool Click() {
        if (!IsInteractable()) return false;
        SetIsOn(!isOn_);
        onPointerClick_.Invoke();
        return true;
    }

  private:
    bool isOn_ = true;
    Scene::Event<bool> onValueChanged_;
    Scene::Event<> onPointerClick_;
};

}  // namespace Norvale::UI

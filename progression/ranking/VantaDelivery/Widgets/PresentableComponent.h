#pragma once
// A scene component that is the view `View` of a presenter: enabling and disabling the component
// raise the view's enabled and disabled events.

#include "platform_if/scene/Component.h"

namespace Norvale::Features::Ranking::VantaDelivery::Widgets {

template <class View>
class PresentableComponent : public Scene::Component, public View {
  protected:
    void OnEnable() override { this->RaiseEnabled(); }
    void OnDisable() override { this->RaiseDisabled(); }
};

}  // namespace Norvale::Features::Ranking::VantaDelivery::Widgets

#pragma once
// What a presenter sees of its screen, popup or widget: the two moments it is enabled and
// disabled. A widget raises them when its scene object is enabled and disabled, a screen when the
// navigator has shown it and before it hides it. Presenters subscribe on OnEnabled, collect the
// subscriptions in one group and clear it on OnDisabled.

#include "platform_if/scene/Event.h"

namespace Norvale::Application::SharedUI {

class Presentable {
  public:
    virtual ~Presentable() = default;

    Scene::Event<>& OnEnabled() { return onEnabled_; }
    Scene::Event<>& OnDisabled() { return onDisabled_; }

  protected:
    void RaiseEnabled() { onEnabled_.Invoke(); }
    void RaiseDisabled() { onDisabled_.Invoke(); }

  private:
    Scene::Event<> onEnabled_;
    Scene::Event<> onDisabled_;
};

}  // namespace Norvale::Application::SharedUI

#pragma once
// A shown screen or widget as its presenter sees it: enabled when it is shown, disabled when it
// is hidden. A presenter subscribes on OnEnabled and clears what it subscribed on OnDisabled.

#include "platform_if/scene/Event.h"

namespace Norvale::Application::SharedUI {

class Presentable {
  public:
    virtual ~Presentable() = default;
    virtual Scene::Event<>& OnEnabled() = 0;
    virtual Scene::Event<>& OnDisabled() = 0;
};

}  // namespace Norvale::Application::SharedUI

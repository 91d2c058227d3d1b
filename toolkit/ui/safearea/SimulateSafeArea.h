#pragma once
// A development aid placed in screen templates: inside the engine's editor it cycles the
// SafeAreaFixers of the scene through simulated phones. The headless client is never the editor,
// so here it only removes its own object, as a built application does.

#include "platform_if/scene/Component.h"

namespace Norvale::SafeAreaUtils {

class SimulateSafeArea : public Scene::Component {
  protected:
    void Awake() override;
};

}  // namespace Norvale::SafeAreaUtils

#pragma once
// The input event system: routes touches and clicks to widgets through its input module. A scene
// needs one for its canvases to take input; the canvas library makes it when missing.

#include "platform_if/scene/Component.h"

namespace Norvale::UI {

class EventSystem : public Scene::Component {};

class BaseInputModule : public Scene::Component {};

class StandaloneInputModule : public BaseInputModule {};

}  // namespace Norvale::UI

#pragma once
// A camera of the scene: what a canvas in the camera render mode is drawn by. Headless, it keeps
// the settings that the program sets and reads back.

#include "platform_if/scene/Component.h"

namespace Norvale::Scene {

class Camera : public Component {
  public:
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float value) { orthographicSize_ = value; }
    float Depth() const { return depth_; }
    void SetDepth(float value) { depth_ = value; }

  private:
    bool orthographic_ = true;
    float orthographicSize_ = 5;
    float depth_ = 0;
};

}  // namespace Norvale::Scene

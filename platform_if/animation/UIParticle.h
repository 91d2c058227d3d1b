#pragma once
// A particle effect drawn in the widget layer. Headless, it keeps its scale and play state.

#include "platform_if/scene/Component.h"

namespace Norvale::Animation {

class UIParticle : public Scene::Component {
  public:
    float Scale() const { return scale_; }
    void SetScale(float scale) { scale_ = scale; }
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_ && IsActiveAndEnabled(); }

  private:
    float scale_ = 1;
    bool playing_ = true;
};

}  // namespace Norvale::Animation

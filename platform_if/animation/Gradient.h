#pragma once
// A colour gradient over 0 to 1: colour keys and alpha keys, each blended linearly between
// neighbours (or held until the next key in the fixed mode) and clamped at both ends.

#include "platform_if/scene/Color.h"

#include <vector>

namespace Norvale::Animation {

struct GradientColorKey {
    Scene::Color color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
  public:
    enum class Mode { Blend, Fixed };

    // White and opaque from 0 to 1, as a new gradient is.
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             Mode mode = Mode::Blend);

    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }
    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }

    // The time is clamped to 0 to 1.
    Scene::Color Evaluate(float time) const;

  private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    Mode mode_ = Mode::Blend;
};

}  // namespace Norvale::Animation

#pragma once
// A keyframed curve: keys with a time, a value and in and out tangents, evaluated as a cubic
// Hermite spline between neighbouring keys and held flat before the first and after the last.
// A key's own time gives its own value exactly, so a curve from (0, 0) to (1, 1) with tangents
// 1 is the exact identity at both ends.
//
//   AnimationCurve linear({{0, 0, 0, 1}, {1, 1, 1, 0}});
//   linear.Evaluate(0.25f);  // 0.25

#include <initializer_list>
#include <vector>

namespace Norvale::Animation {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Keys in time order. Adding a key at the time of an existing one replaces it.
    const std::vector<Keyframe>& Keys() const { return keys_; }
    void AddKey(Keyframe key);
    std::size_t Length() const { return keys_.size(); }

    // 0 for a curve without keys. An infinite tangent holds the earlier key's value (a step).
    float Evaluate(float time) const;

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace Norvale::Animation

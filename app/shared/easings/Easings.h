#pragma once
// The game's easing curves: functions from animation progress t (0 at the start, 1 at the end) to
// eased progress, and interpolation along a curve. All arithmetic is in 32-bit floats.
//
//   RxTween::Make(0.0f, 1.0f, 0.3f, Easings::CubicOut)
//   Easings::FromTo(10.0f, 20.0f, t, Easings::QuadIn)   // t is clamped to [0, 1] first
//
// The raw curves do not clamp their argument (QuadIn(2) is 4); the exponential ones never reach 0
// and 1 exactly (ExpoIn(0) is 2^-10).

#include "platform_if/scene/Quaternion.h"
#include "platform_if/scene/Vector3.h"

#include <algorithm>
#include <cmath>

namespace Norvale::Easings {

inline constexpr float HalfPi = 1.5707964f;
inline constexpr float Pi = 3.1415927f;
// The "back" curves' overshoot: BackIn is BackScale t^3 - Overshoot t^2.
inline constexpr float Overshoot = 1.70158f;
inline constexpr float BackScale = 2.70158f;

inline float Linear(float t) {
    return t;
}
inline float QuadIn(float t) {
    return t * t;
}
inline float QuadOut(float t) {
    return -((t - 2.0f) * t);
}
inline float CubicIn(float t) {
    return t * t * t;
}
inline float CubicOut(float t) {
    const float u = t - 1.0f;
    return u * u * u + 1.0f;
}
inline float QuartIn(float t) {
    return t * t * t * t;
}
inline float QuartOut(float t) {
    const float u = t - 1.0f;
    return -(u * u * u * u - 1.0f);
}
inline float QuintIn(float t) {
    return t * t * t * t * t;
}
inline float QuintOut(float t) {
    const float u = t - 1.0f;
    return u * u * u * u * u + 1.0f;
}
inline float SineIn(float t) {
    return 1.0f - std::cos(t * HalfPi);
}
inline float SineOut(float t) {
    return std::sin(t * Pi * 0.5f);
}
inline float ExpoIn(float t) {
    return std::pow(2.0f, (t - 1.0f) * 10.0f);
}
inline float ExpoOut(float t) {
    return 1.0f - std::pow(2.0f, t * -10.0f);
}
inline float CircIn(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}
inline float CircOut(float t) {
    const float u = t - 1.0f;
    return std::sqrt(1.0f - u * u);
}
inline float BackIn(float t) {
    return BackScale * t * t * t - Overshoot * t * t;
}
inline float BackOut(float t) {
    const float u = t - 1.0f;
    return 1.0f + BackScale * u * u * u + Overshoot * u * u;
}

// (b - a) * easing(t) + a, with t clamped to [0, 1].
template <class Easing>
float FromTo(float a, float b, float t, Easing&& easing) {
    return (b - a) * easing(std::clamp(t, 0.0f, 1.0f)) + a;
}

// easing(t) * d + a, with t clamped to [0, 1].
template <class Easing>
float FromDist(float a, float d, float t, Easing&& easing) {
    return easing(std::clamp(t, 0.0f, 1.0f)) * d + a;
}

template <class Easing>
Scene::Vector3 FromTo(Scene::Vector3 a, Scene::Vector3 b, float t, Easing&& easing) {
    return {FromTo(a.x, b.x, t, easing), FromTo(a.y, b.y, t, easing), FromTo(a.z, b.z, t, easing)};
}

template <class Easing>
Scene::Vector3 FromDist(Scene::Vector3 a, Scene::Vector3 d, float t, Easing&& easing) {
    return {FromDist(a.x, d.x, t, easing), FromDist(a.y, d.y, t, easing),
            FromDist(a.z, d.z, t, easing)};
}

// Per component; the result is not normalised.
template <class Easing>
Scene::Quaternion FromTo(Scene::Quaternion a, Scene::Quaternion b, float t, Easing&& easing) {
    return {FromTo(a.x, b.x, t, easing), FromTo(a.y, b.y, t, easing), FromTo(a.z, b.z, t, easing),
            FromTo(a.w, b.w, t, easing)};
}

template <class Easing>
Scene::Quaternion FromDist(Scene::Quaternion a, Scene::Quaternion d, float t, Easing&& easing) {
    return {FromDist(a.x, d.x, t, easing), FromDist(a.y, d.y, t, easing),
            FromDist(a.z, d.z, t, easing), FromDist(a.w, d.w, t, easing)};
}

// Below `tmid` the In curve runs from 0 to `fmid`; from `tmid` on (tmid included) the Out curve
// runs from `fmid` to 1.
template <class EaseIn, class EaseOut>
float InOut(float tmid, float fmid, float t, EaseIn&& easeIn, EaseOut&& easeOut) {
    if (t < tmid) return FromTo(0.0f, fmid, t / tmid, easeIn);
    return FromTo(fmid, 1.0f, (t - tmid) / (1.0f - tmid), easeOut);
}

template <class EaseIn, class EaseOut>
float InOut(float t, EaseIn&& easeIn, EaseOut&& easeOut) {
    return InOut(0.5f, 0.5f, t, easeIn, easeOut);
}

inline float QuadInOut(float t) {
    return InOut(t, QuadIn, QuadOut);
}
inline float CubicInOut(float t) {
    return InOut(t, CubicIn, CubicOut);
}
inline float QuartInOut(float t) {
    return InOut(t, QuartIn, QuartOut);
}
inline float QuintInOut(float t) {
    return InOut(t, QuintIn, QuintOut);
}
inline float SineInOut(float t) {
    return InOut(t, SineIn, SineOut);
}
inline float ExpoInOut(float t) {
    return InOut(t, ExpoIn, ExpoOut);
}
inline float CircInOut(float t) {
    return InOut(t, CircIn, CircOut);
}
inline float BackInOut(float t) {
    return InOut(t, BackIn, BackOut);
}

}  // namespace Norvale::Easings

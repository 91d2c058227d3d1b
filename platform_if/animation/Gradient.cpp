/*
 * Evaluates a colour gradient by sampling two separate key lists at the same time value. The
 * constructor makes both lists non-empty and sorted, which Sample relies on, since it reads the
 * first and last key unchecked and searches forward. Colour and alpha keys need not share times or
 * counts.
 */
#include "platform_if/animation/Gradient.h"

#include <algorithm>

namespace Norvale::Animation {
namespace {

// Interpolates a key list at a time; the keys are sorted by time and not empty.
template <typename Key, typename Value, typename Read>
Value Sample(const std::vector<Key>& keys, float time, Gradient::Mode mode, Read read) {
    if (time <= keys.front().time) return read(keys.front());
    if (time >= keys.back().time) return read(keys.back());
    // The check against the last key guarantees that this search stops inside the list.
    std::size_t next = 1;
    while (keys[next].time < time) ++next;
    const Key& a = keys[next - 1];
    const Key& b = keys[next];
    if (mode == Gradient::Mode::Fixed) return time == b.time ? read(b) : read(a);
    // Here a.time < time <= b.time, so the divisor is above 0. Keys at 0 and 0.5 sampled at 0.125
    // give t = 0.25.
    const float t = (time - a.time) / (b.time - a.time);
    return read(a) + (read(b) - read(a)) * t;
}

}  // namespace

Gradient::Gradient()
    : Gradient({{Scene::Color::White(), 0}, {Scene::Color::White(), 1}}, {{1, 0}, {1, 1}}) {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   Mode mode)
    : colorKeys_(std::move(colorKeys)), alphaKeys_(std::move(alphaKeys)), mode_(mode) {
    if (colorKeys_.empty()) colorKeys_.push_back({Scene::Color::White(), 0});
    if (alphaKeys_.empty()) alphaKeys_.push_back({1, 0});
    // Stable, so keys sharing a time keep the caller's order and make a hard step there.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

Scene::Color Gradient::Evaluate(float time) const {
    const float t = std::clamp(time, 0.0f, 1.0f);
    Scene::Color color = Sample<GradientColorKey, Scene::Color>(
        colorKeys_, t, mode_, [](const GradientColorKey& key) { return key.color; });
    // Replaces whatever alpha the colour keys carried.
    color.a = Sample<GradientAlphaKey, float>(
        alphaKeys_, t, mode_, [](const GradientAlphaKey& key) { return key.alpha; });
    return color;
}

}  // namespace Norvale::Animation

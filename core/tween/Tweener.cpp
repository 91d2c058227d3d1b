/*
 * Supplies the default tween curve and turns any curve with keys into an easing function.
 */
#include "core/tween/Tweener.h"

#include "platform_if/runtime/Exceptions.h"

namespace Norvale::Rx::VantaDelivery::Widgets {

Animation::AnimationCurve DefaultTweenCurve() {
    return Animation::AnimationCurve({{0, 0, 0, 1}, {1, 1, 1, 0}});
}

Utilities::Rx::Easing CurveToFunction(const Animation::AnimationCurve& curve) {
    if (curve.Keys().empty())
        throw System::InvalidOperationException("Sequence contains no elements");
    const float length = curve.Keys().back().time;
    // The easing keeps its own copy of the curve; with a last key at 2, progress 0.5 samples time
    // 1.
    return [curve, length](float progress) { return curve.Evaluate(length * progress); };
}

}  // namespace Norvale::Rx::VantaDelivery::Widgets

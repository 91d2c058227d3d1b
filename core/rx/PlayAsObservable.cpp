/*
 * Looks a clip up by name and wraps it, with its animation, in a stream source.
 */
#include "core/rx/PlayAsObservable.h"

#include "core/rx/AnimationObservable.h"
#include "platform_if/rx/Sources.h"

namespace Norvale::VantaReactiveX::VantaRxExtensions {

Reactive::Observable<Reactive::Unit> PlayAsObservable(
    const std::shared_ptr<Animation::Animation>& source, const std::string& clipName) {
    // The search runs at call time, not at subscription, and dereferences source, which must not
    // be null.
    for (const auto& clip : source->Clips()) {
        if (clip->Name() == clipName) {
            return Reactive::Observable<Reactive::Unit>(
                std::make_shared<Observables::AnimationObservable>(clip, source));
        }
    }
    return Reactive::ReturnUnit();
}

}  // namespace Norvale::VantaReactiveX::VantaRxExtensions

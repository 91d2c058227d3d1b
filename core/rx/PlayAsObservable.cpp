#include "core/rx/PlayAsObservable.h"

#include "core/rx/AnimationObservable.h"
#include "platform_if/rx/Sources.h"

namespace Norvale::VantaReactiveX::VantaRxExtensions {

Rx::Observable<Rx::Unit> PlayAsObservable(const std::shared_ptr<Animation::Animation>& source,
                                          const std::string& clipName) {
    for (const auto& clip : source->Clips()) {
        if (clip->Name() == clipName) {
            return Rx::Observable<Rx::Unit>(
                std::make_shared<Observables::AnimationObservable>(clip, source));
        }
    }
    return Rx::ReturnUnit();
}

}  // namespace Norvale::VantaReactiveX::VantaRxExtensions

#include "core/rx/AnimationObservable.h"

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/GameObject.h"

#include <algorithm>

namespace Norvale::VantaReactiveX::Observables {

AnimationObservable::AnimationObservable(std::shared_ptr<Animation::AnimationClip> animationClip,
                                         std::shared_ptr<Animation::Animation> sourceAnimation)
    : _animation(std::move(sourceAnimation)), _animationClip(std::move(animationClip)) {
    if (!_animation || !_animationClip) {
        throw System::ArgumentNullException(_animation ? "animationClip" : "sourceAnimation");
    }
    const auto object = _animation->GameObject();
    if (!object) throw System::InvalidOperationException("The animation has no object.");
    _animationTrigger = object->GetComponent<ObservableAnimationTrigger>();
    if (!_animationTrigger) _animationTrigger = object->AddComponent<ObservableAnimationTrigger>();

    const auto& events = _animationClip->Events();
    const bool hasEnd = std::any_of(events.begin(), events.end(), [](const auto& event) {
        return event.functionName == ObservableAnimationTrigger::EndEventName;
    });
    if (!hasEnd) {
        _animationClip->AddEvent(
            {_animationClip->Length(), ObservableAnimationTrigger::EndEventName});
    }
}

::Rx::DisposablePtr AnimationObservable::Subscribe(
    const ::Rx::ObserverPtr<::Rx::Unit>& observer) const {
    _animation->Stop();
    _animation->Play(_animationClip->Name());
    return _animationTrigger->OnAnimationEnd().Source()->Subscribe(observer);
}

}  // namespace Norvale::VantaReactiveX::Observables

namespace Norvale::VantaReactiveX::VantaRxExtensions {

::Rx::Observable<::Rx::Unit> PlayAsObservable(const std::shared_ptr<Animation::Animation>& source,
                                              const std::string& clipName) {
    for (const auto& clip : source->Clips()) {
        if (clip->Name() == clipName) {
            return ::Rx::Observable<::Rx::Unit>(
                std::make_shared<const Observables::AnimationObservable>(clip, source));
        }
    }
    return ::Rx::ReturnUnit();
}

}  // namespace Norvale::VantaReactiveX::VantaRxExtensions

/*
 * Prepares the clip and its object at construction, then restarts playback on each Subscribe and
 * hands the observer to the trigger's end stream.
 */
#include "core/rx/AnimationObservable.h"

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/GameObject.h"

#include <algorithm>
#include <utility>

namespace Norvale::VantaReactiveX::Observables {

namespace {

std::shared_ptr<ObservableAnimationTrigger> TriggerOf(const Animation::Animation& animation) {
    const auto object = animation.GameObject();
    if (object == nullptr)
        throw System::ArgumentException("The animation was destroyed", "sourceAnimation");
    if (auto trigger = object->GetComponent<ObservableAnimationTrigger>()) return trigger;
    return object->AddComponent<ObservableAnimationTrigger>();
}

// Looks for the event by name alone, so one already present counts whatever its time. Without one,
// a clip of length 1.0 gets it at 1.0.
void AddEndEvent(Animation::AnimationClip& clip) {
    const auto& events = clip.Events();
    const bool hasEnd = std::any_of(events.begin(), events.end(), [](const auto& event) {
        return event.functionName == ObservableAnimationTrigger::EndEventName;
    });
    if (!hasEnd) clip.AddEvent({clip.Length(), ObservableAnimationTrigger::EndEventName});
}

}  // namespace

// Both pointers must be non-null, since they are dereferenced here. The trigger is found through
// animation_, not the moved-from parameter, which relies on animation_ being declared before
// animationTrigger_.
AnimationObservable::AnimationObservable(std::shared_ptr<Animation::AnimationClip> animationClip,
                                         std::shared_ptr<Animation::Animation> sourceAnimation)
    : animation_(std::move(sourceAnimation)),
      animationClip_(std::move(animationClip)),
      animationTrigger_(TriggerOf(*animation_)) {
    AddEndEvent(*animationClip_);
}

Reactive::DisposablePtr AnimationObservable::Subscribe(
    const Reactive::ObserverPtr<Reactive::Unit>& observer) const {
    animation_->Stop();
    animation_->Play(animationClip_->Name());
    return animationTrigger_->OnAnimationEnd().Subscribe(observer);
}

}  // namespace Norvale::VantaReactiveX::Observables

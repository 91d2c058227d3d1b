/*
 * Turns an animator's state-update and state-machine-exit events into streams that give one unit
 * and then complete. The waits share the same shape: a weak reference to the animator is captured,
 * a listener is added on subscription, and a flag held per subscription lets only the first match
 * through. SetTriggerAndWaitCompletion sets its trigger at the call itself, before anyone
 * subscribes, and passes on to OnStateComplete.
 */
#include "app/shared/ui/visuals/AnimatorExtensions.h"

#include "platform_if/rx/Sources.h"

#include <algorithm>
#include <utility>

namespace Norvale::Application::SharedUI::AnimatorExtensions {
namespace {

using Functional::Maybe::Maybe;

// Listens to `event` of the animator from subscription to disposal.
template <class Event, class F>
Reactive::DisposablePtr Listen(const std::weak_ptr<Animation::Animator>& animator, Event event,
                               F listener) {
    // The streams hold the animator weakly, so a wait does not keep it alive. If it is gone by
    // subscription, nothing is listened to and the stream neither yields nor completes.
    const auto target = animator.lock();
    if (target == nullptr) return Reactive::Disposable::Empty();
    return (target.get()->*event)().AddListener(std::move(listener));
}

void Yield(const Reactive::ObserverPtr<Reactive::Unit>& observer) {
    observer->OnNext(Reactive::Unit{});
    observer->OnCompleted();
}

}  // namespace

Reactive::Observable<Reactive::Unit> SetTriggerAndWaitCompletion(
    const std::shared_ptr<Animation::Animator>& animator, int triggerHash,
    float timeToConsiderComplete, Maybe<std::string> targetStateName) {
    animator->SetTrigger(triggerHash);
    return OnStateComplete(animator, timeToConsiderComplete, std::move(targetStateName));
}

Reactive::Observable<Reactive::Unit> OnStateComplete(
    const std::shared_ptr<Animation::Animator>& animator, float timeToConsiderComplete,
    Maybe<std::string> targetStateName) {
    // Checked when the stream is built, not when it is subscribed to, so the observer behaviour
    // must be in place before this call.
    if (!animator->HasStateMachineObserver()) return Reactive::ReturnUnit();
    std::weak_ptr<Animation::Animator> weak = animator;
    return Reactive::Create<Reactive::Unit>(
        [weak, timeToConsiderComplete, targetStateName](
            const Reactive::ObserverPtr<Reactive::Unit>& observer) -> Reactive::DisposablePtr {
            // Held by shared pointer because the listener's captures are const and its copies must
            // see the same values; a new subscription starts again from 0.
            auto highest = std::make_shared<float>(0.0f);
            auto done = std::make_shared<bool>(false);
            return Listen(weak, &Animation::Animator::OnStateUpdate,
                          [observer, highest, done, timeToConsiderComplete,
                           targetStateName](const Animation::AnimatorStateInfo& state) {
                              // The listener stays attached after the match, so later updates must
                              // be dropped here.
                              if (*done || !InStateName(state, targetStateName)) return;
                              const float time = state.normalizedTime;
                              // With a threshold of 2.0 and times 0.95, 0.99, 0.01, the last is
                              // below the highest, 0.99, and ends the wait.
                              if (time >= timeToConsiderComplete || time < *highest) {
                                  *done = true;
                                  Yield(observer);
                                  return;
                              }
                              *highest = std::max(*highest, time);
                          });
        });
}

Reactive::Observable<Reactive::Unit> OnExit(const std::shared_ptr<Animation::Animator>& animator) {
    std::weak_ptr<Animation::Animator> weak = animator;
    return Reactive::Create<Reactive::Unit>(
        [weak](const Reactive::ObserverPtr<Reactive::Unit>& observer) -> Reactive::DisposablePtr {
            auto done = std::make_shared<bool>(false);
            return Listen(weak, &Animation::Animator::OnStateMachineExit, [observer, done] {
                // The flag is set before yielding, so an exit raised from within the observer is
                // ignored too.
                if (*done) return;
                *done = true;
                Yield(observer);
            });
        });
}

bool InStateName(const Animation::AnimatorStateInfo& stateInfo,
                 const Maybe<std::string>& stateName) {
    return stateName.IsNothing() || stateInfo.IsName(stateName.Value());
}

}  // namespace Norvale::Application::SharedUI::AnimatorExtensions

#pragma once
// Waiting for animator states as streams. They rely on the controller carrying the state-machine
// observer behaviour; without it a wait yields at once.
//
//   AnimatorExtensions::SetTriggerAndWaitCompletion(animator, Animator::StringToHash("out"), 0.9f,
//                                                   "Out").Subscribe([](auto) { Hide(); });
//
// - Visual utilities (`visuals/`): `TintableGroup`, `UIParticleSizeFixer`, `GridCellSizeFitter`,
//   `MaterialApplier`, `SimpleVfx`, `AnimatorExtensions::OnStateComplete / OnExit /
//   SetTriggerAndWaitCompletion` (a `Maybe` state name, Nothing for any), and
//   `SceneObjectOperations::PrintPathInHierarchy / DestroyAllChildren`.

#include "core/maybe/Maybe.h"
#include "platform_if/animation/Animator.h"
#include "platform_if/rx/Rx.h"

#include <memory>
#include <string>

namespace Norvale::Application::SharedUI::AnimatorExtensions {

// Fires the trigger, then waits as OnStateComplete does.
Reactive::Observable<Reactive::Unit> SetTriggerAndWaitCompletion(
    const std::shared_ptr<Animation::Animator>& animator, int triggerHash,
    float timeToConsiderComplete, Functional::Maybe::Maybe<std::string> targetStateName);

// One unit, then completion, at the first update of a state named `targetStateName` (any state
// when Nothing) whose normalised time reaches `timeToConsiderComplete` or is below the highest
// seen before (the state started over).
Reactive::Observable<Reactive::Unit> OnStateComplete(
    const std::shared_ptr<Animation::Animator>& animator, float timeToConsiderComplete,
    Functional::Maybe::Maybe<std::string> targetStateName);

// One unit, then completion, at the first exit of the animator's state machine.
Reactive::Observable<Reactive::Unit> OnExit(const std::shared_ptr<Animation::Animator>& animator);

// True when `stateName` is Nothing, else whether the state carries that name.
bool InStateName(const Animation::AnimatorStateInfo& stateInfo,
                 const Functional::Maybe::Maybe<std::string>& stateName);

}  // namespace Norvale::Application::SharedUI::AnimatorExtensions

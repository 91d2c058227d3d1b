/*
 * Runs a state machine over a shared controller definition. SetController checks the names, resets
 * the parameters and enters the starting state; after that each Update hands the frame time to
 * Advance, which moves the state on, tells the update listeners and then tries one transition.
 * state_ points into the controller's own list of states, so controller_ must stay held as long as
 * state_ is used. Parameters are keyed by name hash, which lets callers use a name or its hash for
 * the same entry.
 */
#include "platform_if/animation/Animator.h"

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/World.h"

#include <cmath>

namespace Norvale::Animation {
namespace {

// A state's clip, when it has one, overrides the length written in the state; StateLoops does the
// same for looping.
float StateLength(const AnimatorStateDefinition& state) {
    return state.clip != nullptr ? state.clip->Length() : state.length;
}

bool StateLoops(const AnimatorStateDefinition& state) {
    return state.clip != nullptr ? state.clip->Loop() : state.loop;
}

}  // namespace

int Animator::StringToHash(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the hash between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

const AnimatorStateDefinition* Animator::StateNamed(const std::string& name) const {
    if (controller_ == nullptr) return nullptr;
    for (const auto& state : controller_->states) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // All checks run before any member changes, so a refused controller leaves the previous one
    // and its state in place.
    if (controller != nullptr) {
        if (controller->states.empty()) {
            throw System::ArgumentException(
                "The controller \"" + controller->name + "\" has no state.", "controller");
        }
        const auto known = [&](const std::string& name) {
            for (const auto& state : controller->states) {
                if (state.name == name) return true;
            }
            return false;
        };
        if (!controller->defaultState.empty() && !known(controller->defaultState)) {
            throw System::ArgumentException(
                "Unknown default state \"" + controller->defaultState + "\".", "controller");
        }
        for (const auto& transition : controller->transitions) {
            // An empty "from" stands for any state, and the exit state is accepted only as a
            // target. TryTransition relies on this check when it dereferences StateNamed without
            // testing for null.
            if ((!transition.from.empty() && !known(transition.from)) ||
                (transition.to != AnimatorController::kExitState && !known(transition.to))) {
                throw System::ArgumentException("A transition names an unknown state (\"" +
                                                    transition.from + "\" to \"" + transition.to +
                                                    "\").",
                                                "controller");
            }
        }
    }
    controller_ = std::move(controller);
    parameters_.clear();
    state_ = nullptr;
    entered_ = false;
    current_ = {};
    if (controller_ == nullptr) return;
    for (const auto& declared : controller_->parameters) {
        // Only a Bool takes its declared default; a trigger starts clear.
        ParameterFor(StringToHash(declared.name), declared.name, declared.type).value =
            declared.type == ParameterType::Bool && declared.defaultBool;
    }
    Enter(controller_->defaultState.empty() ? controller_->states.front()
                                            : *StateNamed(controller_->defaultState));
}

// The first use of a hash fixes the entry's name and type; later calls get that entry unchanged,
// whatever type they pass. The type matters because a transition clears only triggers.
Animator::Parameter& Animator::ParameterFor(int hash, const std::string& name, ParameterType type) {
    auto [it, inserted] = parameters_.try_emplace(hash);
    if (inserted) {
        it->second.name = name;
        it->second.type = type;
    }
    return it->second;
}

const Animator::Parameter* Animator::Find(int hash) const {
    const auto it = parameters_.find(hash);
    return it == parameters_.end() ? nullptr : &it->second;
}

void Animator::SetTrigger(const std::string& name) {
    Parameter& parameter = ParameterFor(StringToHash(name), name, ParameterType::Trigger);
    parameter.value = true;
    ++parameter.setCount;
}

void Animator::SetTrigger(int hash) {
    Parameter& parameter = ParameterFor(hash, {}, ParameterType::Trigger);
    parameter.value = true;
    ++parameter.setCount;
}

void Animator::ResetTrigger(const std::string& name) {
    ResetTrigger(StringToHash(name));
}

void Animator::ResetTrigger(int hash) {
    // Resetting an unknown trigger does not create an entry for it.
    if (auto it = parameters_.find(hash); it != parameters_.end()) it->second.value = false;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    const Parameter* parameter = Find(StringToHash(name));
    return parameter != nullptr && parameter->value;
}

int Animator::TriggerSetCount(const std::string& name) const {
    const Parameter* parameter = Find(StringToHash(name));
    return parameter == nullptr ? 0 : parameter->setCount;
}

void Animator::SetBool(const std::string& name, bool value) {
    ParameterFor(StringToHash(name), name, ParameterType::Bool).value = value;
}

void Animator::SetBool(int hash, bool value) {
    ParameterFor(hash, {}, ParameterType::Bool).value = value;
}

bool Animator::GetBool(const std::string& name) const {
    return GetBool(StringToHash(name));
}

bool Animator::GetBool(int hash) const {
    const Parameter* parameter = Find(hash);
    // A parameter that was never set reads as false, so an IfNot condition on it holds.
    return parameter != nullptr && parameter->value;
}

void Animator::Enter(const AnimatorStateDefinition& state) {
    state_ = &state;
    current_ = {state.name, StringToHash(state.name), 0, StateLength(state), StateLoops(state)};
    playback_ = ClipPlayback(state.clip);
}

void Animator::Play(const std::string& stateName) {
    const AnimatorStateDefinition* state = StateNamed(stateName);
    if (state == nullptr) return;
    // Before the first Advance no entry has been reported, so no exit or entry is sent here;
    // Advance will report whichever state is current by then.
    if (entered_) onExit_.Invoke(current_);
    Enter(*state);
    if (entered_) onEnter_.Invoke(current_);
}

bool Animator::TryTransition() {
    // Transitions are tried in the controller's order, and the first that holds is the only one
    // taken in this call.
    for (const auto& transition : controller_->transitions) {
        if (!transition.from.empty() && transition.from != current_.name) continue;
        // An any-state transition does not re-enter its own target, which would otherwise restart
        // on each frame while its conditions hold.
        if (transition.from.empty() && transition.to == current_.name) continue;
        if (transition.conditions.empty() && !transition.exitTime.has_value()) continue;
        // Advance wraps a looping state that has a length before this test, so an exit time of 1
        // or more is never reached there.
        if (transition.exitTime.has_value() && current_.normalizedTime < *transition.exitTime) {
            continue;
        }
        bool holds = true;
        for (const auto& condition : transition.conditions) {
            const bool value = GetBool(StringToHash(condition.parameter));
            holds = holds && (condition.mode == AnimatorCondition::Mode::If ? value : !value);
        }
        if (!holds) continue;
        // Triggers are consumed only once every condition holds, and before the listeners run, so
        // a trigger that a listener sets again is kept for the next step.
        for (const auto& condition : transition.conditions) {
            auto it = parameters_.find(StringToHash(condition.parameter));
            if (it != parameters_.end() && it->second.type == ParameterType::Trigger) {
                it->second.value = false;
            }
        }
        // Listeners must hear the old state's info, so this comes before Enter overwrites
        // current_.
        onExit_.Invoke(current_);
        // The exit state is only a marker: the machine reports its exit and starts over in its
        // starting state.
        if (transition.to == AnimatorController::kExitState) {
            onMachineExit_.Invoke();
            Enter(controller_->defaultState.empty() ? controller_->states.front()
                                                    : *StateNamed(controller_->defaultState));
        } else {
            Enter(*StateNamed(transition.to));
        }
        onEnter_.Invoke(current_);
        return true;
    }
    return false;
}

void Animator::Advance(float delta) {
    if (controller_ == nullptr || state_ == nullptr) return;
    // Holding the object keeps this animator's members usable for the rest of the step if a
    // listener destroys it.
    const auto owner = GameObject();
    if (!entered_) {
        entered_ = true;
        onEnter_.Invoke(current_);
    }
    const float step = delta * speed_ * state_->speed;
    if (state_->clip != nullptr) playback_.Advance(step, owner.get());
    if (current_.length > 0) {
        current_.normalizedTime += step / current_.length;
        if (current_.loop && current_.normalizedTime >= 1) {
            // The remainder is kept so that a loop does not lose time: 0.8 plus a step of 0.4
            // gives 1.2 and wraps to 0.2.
            current_.normalizedTime = std::fmod(current_.normalizedTime, 1.0f);
        }
    } else {
        // A state without length counts as finished at once, which also avoids dividing by zero.
        current_.normalizedTime = 1;
    }
    onUpdate_.Invoke(current_);
    // Coming last, this lets update listeners hear the state's final frame; a state entered here
    // starts at 0 and first moves in the next step.
    TryTransition();
}

void Animator::Update() {
    Advance(World().DeltaTime());
}

}  // namespace Norvale::Animation

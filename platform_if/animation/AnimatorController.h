#pragma once
// The definition of an animation state machine, made in code as the editor would make it:
// states (each playing a clip or just lasting a length), parameters (bools and triggers), and
// transitions between states taken when their conditions hold, optionally only once the state
// has played to an exit time. A transition from "" leaves any state; one to kExitState leaves the
// machine (observers hear it) and starts again at the default state.

#include "platform_if/animation/AnimationClip.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvale::Animation {

struct AnimatorStateDefinition {
    std::string name;
    // When a clip is given, the state lasts as long as it, loops as it does and fires its events.
    std::shared_ptr<AnimationClip> clip;
    float length = 1;
    bool loop = false;
    float speed = 1;
};

enum class ParameterType { Bool, Trigger, Float, Int };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    bool defaultBool = false;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot };
    // If: the trigger is set or the bool is true; IfNot: the bool is false.
    Mode mode = Mode::If;
    std::string parameter;
};

struct AnimatorTransition {
    AnimatorTransition() = default;
    AnimatorTransition(std::string fromState, std::string toState,
                       std::vector<AnimatorCondition> when = {},
                       std::optional<float> afterExitTime = std::nullopt)
        : from(std::move(fromState)),
          to(std::move(toState)),
          conditions(std::move(when)),
          exitTime(afterExitTime) {}

    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // Normalised time the state must have reached; without it the conditions alone decide.
    std::optional<float> exitTime;
};

struct AnimatorController {
    static constexpr const char* kExitState = "<Exit>";

    std::string name;
    std::vector<AnimatorStateDefinition> states;
    // The first state when empty.
    std::string defaultState;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
    // Whether the controller carries the state-machine observer behaviour that reports state
    // updates and exits to the program.
    bool observesStateMachine = true;
};

}  // namespace Norvale::Animation

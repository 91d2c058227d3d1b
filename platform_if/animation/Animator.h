#pragma once
// A state-machine animator: plays the states of its controller, moved on by the scaled frame
// time, and changes state when a transition's conditions hold. Triggers stay set until a
// transition consumes them (or ResetTrigger). Observers hear each state's entry, each frame's
// update and each exit, and the machine's own exit.
//
//   animator->SetController(controller);
//   animator->SetTrigger("out");               // taken at the next frame
//   animator->OnStateExit().AddListener([](const AnimatorStateInfo& s) { ... });

#include "platform_if/animation/AnimatorController.h"
#include "platform_if/animation/ClipPlayback.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/Event.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Norvale::Animation {

struct AnimatorStateInfo {
    std::string name;
    int nameHash = 0;
    // Plays from 0 to 1 over the state's length; a looping state wraps back to 0, one that does
    // not loop goes on past 1.
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;
    bool IsName(const std::string& stateName) const { return name == stateName; }
};

class Animator : public Scene::Component {
  public:
    // A stable hash of a parameter or state name (FNV-1a), the same in every run.
    static int StringToHash(const std::string& name);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    bool HasStateMachineObserver() const {
        return controller_ != nullptr && controller_->observesStateMachine;
    }

    // Parameters. Names that the controller does not declare are kept as well, so that a
    // template's code may drive flags its controller does not test.
    void SetTrigger(const std::string& name);
    void SetTrigger(int hash);
    void ResetTrigger(const std::string& name);
    void ResetTrigger(int hash);
    bool IsTriggerSet(const std::string& name) const;
    // How many times the trigger was set, consumed or not.
    int TriggerSetCount(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    void SetBool(int hash, bool value);
    bool GetBool(const std::string& name) const;
    bool GetBool(int hash) const;

    // Jumps to a state now, from its start.
    void Play(const std::string& stateName);
    const AnimatorStateInfo& GetCurrentStateInfo() const { return current_; }
    bool IsInState(const std::string& stateName) const { return current_.name == stateName; }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    Scene::Event<const AnimatorStateInfo&>& OnStateEnter() { return onEnter_; }
    Scene::Event<const AnimatorStateInfo&>& OnStateUpdate() { return onUpdate_; }
    Scene::Event<const AnimatorStateInfo&>& OnStateExit() { return onExit_; }
    Scene::Event<>& OnStateMachineExit() { return onMachineExit_; }

    // Moves the machine on by delta seconds (the frame's Update does this with the frame time).
    void Advance(float delta);

  protected:
    void Update() override;

  private:
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Trigger;
        bool value = false;
        int setCount = 0;
    };

    Parameter& ParameterFor(int hash, const std::string& name, ParameterType type);
    const Parameter* Find(int hash) const;
    const AnimatorStateDefinition* StateNamed(const std::string& name) const;
    void Enter(const AnimatorStateDefinition& state);
    bool TryTransition();

    std::shared_ptr<const AnimatorController> controller_;
    std::map<int, Parameter> parameters_;
    const AnimatorStateDefinition* state_ = nullptr;
    AnimatorStateInfo current_;
    ClipPlayback playback_;
    bool entered_ = false;
    float speed_ = 1;
    Scene::Event<const AnimatorStateInfo&> onEnter_;
    Scene::Event<const AnimatorStateInfo&> onUpdate_;
    Scene::Event<const AnimatorStateInfo&> onExit_;
    Scene::Event<> onMachineExit_;
};

}  // namespace Norvale::Animation

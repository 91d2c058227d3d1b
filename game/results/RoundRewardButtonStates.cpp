/*
 * Drives button visibility from an animator. Controller builds the state graph, and an instance
 * listens for entered states and switches the objects listed for them. Enabling the component
 * clears old triggers and returns to Idle, so nothing carries over from the last showing.
 */
#include "game/results/RoundRewardButtonStates.h"

#include "game/results/VantaRoundRewardScreen.h"

#include <set>
#include <utility>

namespace Norvale::Features::Gameplay::RoundReward {

namespace {

constexpr const char* Idle = "Idle";

}  // namespace

std::shared_ptr<const Animation::AnimatorController> RoundRewardButtonStates::Controller() {
    using Animation::AnimatorCondition;
    using Animation::AnimatorTransition;
    using Screen = VantaRoundRewardScreen;
    auto controller = std::make_shared<Animation::AnimatorController>();
    controller->name = "RoundReward";
    controller->observesStateMachine = false;
    // Each trigger is paired with the state it leads to, so DuplicateTrigger ends in "Duplicated".
    // Idle is not in the table: no trigger leads there, only Play in OnEnable.
    const std::pair<const char*, const char*> steps[] = {
        {Screen::ShowWithVideoTrigger, "WithVideo"},
        {Screen::ShowWithoutVideoTrigger, "WithoutVideo"},
        {Screen::ShowWithContinueTrigger, "WithContinue"},
        {Screen::DuplicateTrigger, "Duplicated"},
        {Screen::ClaimTrigger, "Claiming"},
        {Screen::DoneTrigger, "Claimed"}};
    controller->states.push_back({Idle, nullptr, 1, true});
    for (const auto& [trigger, state] : steps) {
        controller->states.push_back({state, nullptr, 1, true});
        controller->parameters.push_back({trigger});
        controller->transitions.push_back(
            AnimatorTransition("", state, {{AnimatorCondition::Mode::If, trigger}}));
    }
    return controller;
}

RoundRewardButtonStates::RoundRewardButtonStates(
    std::shared_ptr<Animation::Animator> animator,
    std::map<std::string, std::vector<std::shared_ptr<Scene::GameObject>>> shownByState)
    : animator_(std::move(animator)), shownByState_(std::move(shownByState)) {}

// The listener is added here and not in the constructor, because shared_from_this needs an owning
// shared pointer to exist. It holds a weak pointer, so it does not keep the component alive.
void RoundRewardButtonStates::Awake() {
    std::weak_ptr<RoundRewardButtonStates> weak =
        std::static_pointer_cast<RoundRewardButtonStates>(shared_from_this());
    enterListener_ =
        animator_->OnStateEnter().AddListener([weak](const Animation::AnimatorStateInfo& state) {
            if (auto self = weak.lock()) self->Show(state.name);
        });
}

// Triggers are reset before Play, since one left pending could move the animator straight out of
// Idle.
void RoundRewardButtonStates::OnEnable() {
    for (const auto& parameter : animator_->Controller()->parameters) {
        animator_->ResetTrigger(parameter.name);
    }
    animator_->Play(Idle);
    Show(Idle);
}

void RoundRewardButtonStates::OnDestroy() {
    if (enterListener_) enterListener_->Dispose();
}

// Collects the state's objects first, then walks the whole map, so an object listed under several
// states gets the same answer each time. A state missing from the map hides every object.
void RoundRewardButtonStates::Show(const std::string& state) {
    std::set<Scene::GameObject*> shown;
    if (const auto found = shownByState_.find(state); found != shownByState_.end()) {
        for (const auto& object : found->second) shown.insert(object.get());
    }
    for (const auto& [name, objects] : shownByState_) {
        for (const auto& object : objects) {
            if (object->IsAlive()) object->SetActive(shown.contains(object.get()));
        }
    }
}

}  // namespace Norvale::Features::Gameplay::RoundReward

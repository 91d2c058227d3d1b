#pragma once
// What the round reward screen's animator shows in each of its states: every button it manages
// is active only in the states that list it. Each time the screen is enabled the animator starts
// again from its first state with no trigger pending, as a freshly shown animator does.

#include "platform_if/animation/Animator.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::RoundReward {

class RoundRewardButtonStates final : public Scene::Component {
  public:
    // The animator's states and triggers as the screen's template defines them.
    static std::shared_ptr<const Animation::AnimatorController> Controller();

    RoundRewardButtonStates(
        std::shared_ptr<Animation::Animator> animator,
        std::map<std::string, std::vector<std::shared_ptr<Scene::GameObject>>> shownByState);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void Show(const std::string& state);

    std::shared_ptr<Animation::Animator> animator_;
    std::map<std::string, std::vector<std::shared_ptr<Scene::GameObject>>> shownByState_;
    Reactive::DisposablePtr enterListener_;
};

}  // namespace Norvale::Features::Gameplay::RoundReward

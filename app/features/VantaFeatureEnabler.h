#pragma once
// Shows its target only when a feature is on: on its first frame it resolves FeatureService and
// makes the target active exactly when the feature is enabled. It checks once; later changes of
// the feature are not followed.

#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"

#include <memory>
#include <string>

namespace Norvale::Features::FeatureChecker::Presentation {

class VantaFeatureEnabler : public Scene::Component {
  public:
    // Settings made with the scene.
    const std::shared_ptr<Scene::GameObject>& Target() const { return target_; }
    void SetTarget(std::shared_ptr<Scene::GameObject> target) { target_ = std::move(target); }
    const std::string& FeatureName() const { return featureName_; }
    void SetFeatureName(std::string featureName) { featureName_ = std::move(featureName); }

  protected:
    void Start() override;

  private:
    std::shared_ptr<Scene::GameObject> target_;
    std::string featureName_;
};

}  // namespace Norvale::Features::FeatureChecker::Presentation

#include "app/features/VantaFeatureEnabler.h"

#include "app/di/DependencyManager.h"
#include "app/features/FeatureService.h"

namespace Norvale::Features::FeatureChecker::Presentation {

void VantaFeatureEnabler::Start() {
    const auto featureService = Application::DependencyManager::Resolve<Domain::FeatureService>();
    const bool enabled = featureService->IsFeatureEnabled(featureName_);
    if (Scene::IsAlive(target_)) target_->SetActive(enabled);
}

}  // namespace Norvale::Features::FeatureChecker::Presentation

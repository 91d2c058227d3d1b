#pragma once
// The feature toggles' game module: registers the remote toggles, the campaign's gateway and
// service, and the feature service (also as FeatureCheck).
//
// - Features (`Norvale::Features::FeatureChecker`): ask
//   `FeatureService::IsFeatureEnabled(Domain::Feature::Lives)` or its direct checks, only after
//   `Initialize(userId)` and `ABTestingService::RefreshRemoteCampaign()` have delivered.
//   `VantaFeatureEnabler` (scene component: `SetTarget`, `SetFeatureName`) shows its target on its
//   first frame when the feature is on. Test doubles: `testing/FeatureTestSupport.h`.

#include "app/di/GameModule.h"

namespace Norvale::Features::FeatureChecker {

class FeatureCheckerModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::FeatureChecker

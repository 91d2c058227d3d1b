#pragma once
// The feature toggles' game module: registers the remote toggles, the campaign's gateway and
// service, and the feature service (also as FeatureCheck).

#include "app/di/GameModule.h"

namespace Norvale::Features::FeatureChecker {

class FeatureCheckerModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::FeatureChecker

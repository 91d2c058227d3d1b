#pragma once
// The feature toggles' game module: registers the remote toggles, the campaign's gateway and
// service, and the feature service (also as FeatureCheck).

namespace Norvale::Features::FeatureChecker {

class FeatureCheckerModule {
  public:
    FeatureCheckerModule() = delete;
    static void Initialize();
};

}  // namespace Norvale::Features::FeatureChecker

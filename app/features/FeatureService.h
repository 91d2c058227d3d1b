#pragma once
// Whether a feature is on: its remote toggle ("feature_" + the name in lower case, off when
// absent), with the A/B campaign's overrides for missions, lives, the daily bonus and leagues,
// and "ChangeRealUsername" on in Development builds only. Read it after Initialize and the
// campaign refresh have both delivered; before, every toggle and campaign check is off.
//
//   featureService->IsFeatureEnabled(Feature::CarsParts);
//   featureService->IsLivesEnabled();

#include "app/di/Constructors.h"
#include "app/features/ABTestingService.h"
#include "app/features/FeatureInterfaces.h"
#include "app/shared/values/BuildType.h"

#include <memory>
#include <string>
#include <tuple>

namespace Norvale::Features::FeatureChecker::Domain {

class FeatureService : public FeatureCheck {
  public:
    using Constructors = std::tuple<Application::Ctor<FeatureToggleService, ABTestingService>>;
    // Decides by the running build's type.
    FeatureService(std::shared_ptr<FeatureToggleService> featureToggleService,
                   std::shared_ptr<ABTestingService> abTestingService);
    // Decides as a build of `buildType` would.
    FeatureService(std::shared_ptr<FeatureToggleService> featureToggleService,
                   std::shared_ptr<ABTestingService> abTestingService,
                   Application::BuildType buildType);

    // `userId`: the decimal text of the user's id. Syncs the remote toggles; delivers on the
    // main thread.
    Reactive::Observable<Reactive::Unit> Initialize(const std::string& userId);

    // Names match exactly; the first deciding term wins.
    bool IsFeatureEnabled(const std::string& feature) const override;
    bool IsMissionsEnabled() const;
    bool IsLivesEnabled() const;
    bool IsDailyBonusEnabled() const;
    bool IsLeaguesEnabled() const;

    // Neither a Production nor a ReleaseCandidate build.
    static bool IsDevelopment();

  private:
    bool Toggle(const std::string& feature) const;

    std::shared_ptr<FeatureToggleService> featureToggleService_;
    std::shared_ptr<ABTestingService> abTestingService_;
    Application::BuildType buildType_;
};

}  // namespace Norvale::Features::FeatureChecker::Domain

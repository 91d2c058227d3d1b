#pragma once
// The remote toggles over the process's remote configurations: a feature is on when its value
// "feature_" + the name in lower case reads true; absent is off. Every look-up writes
// "Feature toggle [<name>] enabled: True" (or False) to the console log.

#include "app/di/Constructors.h"
#include "app/features/FeatureInterfaces.h"
#include "app/shared/values/BuildType.h"
#include "toolkit/web/PlatformServices.h"

#include <memory>
#include <string>
#include <tuple>

namespace Norvale::Features::FeatureChecker::Infrastructure {

class PlatformFeatureToggles final : public Domain::FeatureToggleService {
  public:
    static constexpr const char* PlatformTagPrefix = "feature_";

    using Constructors = std::tuple<Application::Ctor<Platform::PlatformServices>>;
    explicit PlatformFeatureToggles(std::shared_ptr<Platform::PlatformServices> platformServices);

    // Syncs for Android with the application's version, the device's country and the build's tag.
    Reactive::Observable<Reactive::Unit> Initialize(const std::string& userId) override;
    bool IsFeatureEnabled(const std::string& feature) const override;

    // "snapshot" in Development, "rc" in ReleaseCandidate, "" in Production builds.
    static std::string TagFor(Application::BuildType buildType);

  private:
    std::shared_ptr<Platform::PlatformServices> platformServices_;
};

}  // namespace Norvale::Features::FeatureChecker::Infrastructure

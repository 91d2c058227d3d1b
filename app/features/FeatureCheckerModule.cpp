/*
 * Tells the dependency registry which class stands behind each part of the feature checks.
 */
#include "app/features/FeatureCheckerModule.h"

#include "app/di/DependencyManager.h"
#include "app/features/ABTestingService.h"
#include "app/features/FeatureService.h"
#include "app/features/HttpABTestingGateway.h"
#include "app/features/PlatformFeatureToggles.h"

namespace Norvale::Features::FeatureChecker {

void FeatureCheckerModule::Initialize() {
    using Application::DependencyManager;
    // ABTestingService also asks for a MetricsService, which is not registered here and must be in
    // the registry when the service is resolved.
    DependencyManager::Register<Domain::FeatureToggleService,
                                Infrastructure::PlatformFeatureToggles>();
    DependencyManager::Register<Domain::ABTestingGateway, Infrastructure::HttpABTestingGateway>();
    DependencyManager::Register<Domain::ABTestingService>();
    DependencyManager::Register<Domain::FeatureService>();
    // Code that only asks whether a feature is on can depend on FeatureCheck alone.
    DependencyManager::Register<Domain::FeatureCheck, Domain::FeatureService>();
}

}  // namespace Norvale::Features::FeatureChecker

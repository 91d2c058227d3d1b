/*
 * Binds the two rating interfaces to their implementations in the dependency registry, so other
 * code can resolve them without naming the concrete classes.
 */
#include "progression/rater/AppRaterModule.h"

#include "app/di/DependencyManager.h"
#include "progression/rater/AppRaterService.h"
#include "progression/rater/ShowRateConditionsService.h"

namespace Norvale::Features::Rater {

void AppRaterModule::Initialize() {
    using Application::DependencyManager;
    DependencyManager::Register<RaterService, AppRaterService>();
    DependencyManager::Register<RateConditionsService, ShowRateConditionsService>();
}

}  // namespace Norvale::Features::Rater

#include "economy/customization/CustomizationModule.h"

#include "app/di/DependencyManager.h"
#include "economy/customization/Core/Actions/EquipUserCar.h"
#include "economy/customization/Core/Actions/GetCarStates.h"
#include "economy/customization/Core/Actions/GetUserCar.h"
#include "economy/customization/Core/Actions/UnlockUserCar.h"
#include "economy/customization/Core/Services/MatchesCounterService.h"
#include "economy/customization/Infrastructure/VantaUserCarsRepository.h"

#include <utility>

namespace Norvale::Features::Customization {

using Application::DependencyManager;

CustomizationModule::CustomizationModule(
    std::shared_ptr<Infrastructure::VantaCarConfigs> carConfigs)
    : carConfigs_(std::move(carConfigs)) {}

void CustomizationModule::Initialize() {
    DependencyManager::Register<Core::Repositories::UserCarsRepository,
                                Infrastructure::VantaUserCarsRepository>();
    DependencyManager::Register<Core::Actions::GetCarStates>();
    DependencyManager::Register<Core::Actions::UnlockCar, Core::Actions::UnlockUserCar>();
    DependencyManager::Register<Core::Actions::EquipCar, Core::Actions::EquipUserCar>();
    DependencyManager::Register<Core::Actions::GetUserCar>();
    // The car purchase services are registered here, between the actions and the counter.
    DependencyManager::Register<Core::Services::MatchesCounterService>();

    DependencyManager::Resolve<Core::Repositories::UserCarsRepository>()->Initialize(
        carConfigs_->GetAllCarIds(), carConfigs_->GetDefaultCarId());
    DependencyManager::Resolve<Core::Services::MatchesCounterService>()->Start();
}

}  // namespace Norvale::Features::Customization

/*
 * Registers the garage's repository, actions and services, then starts the two that have work to
 * do at start-up. The registrations come first because the repository and the match counter are
 * resolved from the same registry at the end of Initialize. A second Initialize in one registry
 * fails, since it would register the same types again.
 */
#include "economy/customization/CustomizationModule.h"

#include "app/di/DependencyManager.h"
#include "economy/customization/Core/Actions/EquipUserCar.h"
#include "economy/customization/Core/Actions/GetCarStates.h"
#include "economy/customization/Core/Actions/GetUserCar.h"
#include "economy/customization/Core/Actions/UnlockUserCar.h"
#include "economy/customization/Core/Services/MatchesCounterService.h"
#include "economy/customization/Core/Services/PurchaseCarsService.h"
#include "economy/customization/Infrastructure/LocalCarPurchaseParts.h"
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
    DependencyManager::Register<Core::Services::LeaguesCarChecker,
                                Infrastructure::LeaguesCarCheckerService>();
    DependencyManager::Register<Core::Services::PurchasesTracker,
                                Infrastructure::LocalPurchaseTracker>();
    DependencyManager::Register<Core::Services::CarPartsConfigurations,
                                Infrastructure::FixedCarPartsConfigurations>();
    DependencyManager::Register<Core::Services::UserCarParts, Infrastructure::LocalUserCarParts>();
    DependencyManager::Register<Core::Services::CarWeightConfiguration,
                                Infrastructure::FixedCarWeightConfigurations>();
    // This service also takes the coin actions, CarConfigProvider and FeatureCheck, which this
    // method does not register. They have to be in the registry by the time the service is
    // resolved.
    DependencyManager::Register<Core::Services::PurchaseCarsService>();
    DependencyManager::Register<Core::Services::MatchesCounterService>();

    // The ids and the default come from the configurations given to the constructor. On an empty
    // store the default car becomes the one in use and the others start locked.
    DependencyManager::Resolve<Core::Repositories::UserCarsRepository>()->Initialize(
        carConfigs_->GetAllCarIds(), carConfigs_->GetDefaultCarId());
    // Start subscribes the counter to the end of races; calling it again does not add a second
    // subscription.
    DependencyManager::Resolve<Core::Services::MatchesCounterService>()->Start();
}

}  // namespace Norvale::Features::Customization

/*
 * Wires the feature in the order its parts need each other: stores first, then the service, then
 * the actions built on it, and the race listener last. Register leaves the building to the
 * container, while RegisterInstance places an object made here under a role, which is how one
 * object comes to serve several roles.
 */
#include "economy/inventory/InventoryModule.h"

#include "app/di/DependencyManager.h"
#include "economy/inventory/Core/Actions/ConsumeLocalCoins.h"
#include "economy/inventory/Core/Actions/DepositLocalCoins.h"
#include "economy/inventory/Core/Actions/GetInventory.h"
#include "economy/inventory/Core/Services/CoinsRewardsService.h"
#include "economy/inventory/Core/Services/UserInventoryService.h"
#include "economy/inventory/Infrastructure/HttpInventoryGateway.h"
#include "economy/inventory/Infrastructure/VantaLocalInventoryRepository.h"

namespace Norvale::Features::Inventory {

void InventoryModule::Initialize() {
    using Application::DependencyManager;
    using namespace Core::Actions;
    using namespace Core::Services;

    DependencyManager::Register<LocalInventoryRepository,
                                Infrastructure::VantaLocalInventoryRepository>();
    DependencyManager::Register<InventoryGateway, Infrastructure::HttpInventoryGateway>();

    const auto eventBus = DependencyManager::Resolve<Application::ApplicationEventBus>();
    // The service and the deposit get this same repository. It answers from its own kept copy, so
    // with two of them a deposit through one could leave the other merging the old coins.
    const auto localInventory = DependencyManager::Resolve<LocalInventoryRepository>();
    const auto service = std::make_shared<UserInventoryService>(
        DependencyManager::Resolve<InventoryGateway>(), localInventory, eventBus);
    DependencyManager::RegisterInstance<UserInventoryService>(service);
    // Must come before the deposit below, which resolves RefreshInventory.
    DependencyManager::RegisterInstance<RefreshInventory>(service);

    DependencyManager::Register<GetInventory>();

    const auto deposit = std::make_shared<DepositLocalCoins>(
        localInventory, DependencyManager::Resolve<RefreshInventory>(), eventBus);
    DependencyManager::RegisterInstance<DepositCoins>(deposit);
    DependencyManager::RegisterInstance<ConsultCoins>(deposit);

    DependencyManager::RegisterInstance<Application::UserInventoryProvider>(
        DependencyManager::Resolve<GetInventory>());
    DependencyManager::Register<CoinsRewardsService>();
    DependencyManager::Register<ConsumeCoins, ConsumeLocalCoins>();

    // Listening starts once the roles above are all registered.
    DependencyManager::Resolve<CoinsRewardsService>()->StartListening();
}

}  // namespace Norvale::Features::Inventory

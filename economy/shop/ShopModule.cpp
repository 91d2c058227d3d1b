/*
 * Registers the shop's types with the dependency container and then builds the purchasing service;
 * run it once per container, since repeating the registrations throws.
 */
#include "economy/shop/ShopModule.h"

#include "app/di/DependencyManager.h"
#include "economy/shop/Core/Actions/Purchase.h"
#include "economy/shop/Infrastructure/PlatformPurchasingService.h"
#include "economy/shop/WelcomePack/VantaWelcomePackRepository.h"

namespace Norvale::Features::Shop {

using Application::DependencyManager;

void ShopModule::Initialize() {
    DependencyManager::Register<Core::Services::PurchasingService,
                                Infrastructure::PlatformPurchasingService>();
    DependencyManager::Register<Core::Actions::Purchase>();
    DependencyManager::Register<WelcomePack::WelcomePackRepository,
                                WelcomePack::VantaWelcomePackRepository>();
    // Comes after the registrations it depends on. The result is unused: constructing the service
    // is the point.
    DependencyManager::Resolve<Core::Services::PurchasingService>();
}

}  // namespace Norvale::Features::Shop

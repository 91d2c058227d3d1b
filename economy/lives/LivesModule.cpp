/*
 * Binds the lives interfaces to their concrete classes and registers the rules and the gate beside
 * them, so that the types LivesService and ConsumeAndPlay take from this feature can be resolved.
 */
#include "economy/lives/LivesModule.h"

#include "app/di/DependencyManager.h"
#include "economy/lives/ConsumeAndPlay.h"
#include "economy/lives/LivesConfig.h"
#include "economy/lives/LivesService.h"
#include "economy/lives/LocalLivesRepository.h"

namespace Norvale::Features::Lives {

void LivesModule::Initialize() {
    using Application::DependencyManager;
    DependencyManager::Register<LivesRepository, LocalLivesRepository>();
    DependencyManager::Register<Configurations, FixedConfigurations>();
    DependencyManager::Register<LivesService>();
    DependencyManager::Register<ConsumeAndPlay>();
}

}  // namespace Norvale::Features::Lives

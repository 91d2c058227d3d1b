/*
 * Adds the race's bindings to the application's container in one pass: two interfaces paired with
 * concrete classes, then a service and three actions registered under their own types.
 */
#include "game/race/GameplayModule.h"

#include "app/di/DependencyManager.h"
#include "app/shared/utils/RxDelayedExecutor.h"
#include "game/race/Core/Actions/AnswerQuestion.h"
#include "game/race/Core/Actions/JoinRoom.h"
#include "game/race/Core/Actions/RightAnswer.h"
#include "game/race/Core/Services/GameplayService.h"
#include "game/socket/WebSocketGameplayGateway.h"

namespace Norvale::Features::Gameplay {

void GameplayModule::Initialize() {
    using Application::DependencyManager;
    DependencyManager::Register<Application::DelayedExecutor, Application::RxDelayedExecutor>();
    // Only this pair and its include tie the module to the socket transport; another
    // GameplayGateway implementation would be swapped in here.
    DependencyManager::Register<Core::Services::GameplayGateway,
                                Infrastructure::WebSocketGameplayGateway>();
    DependencyManager::Register<Core::Services::GameplayService>();
    DependencyManager::Register<Core::Actions::JoinRoom>();
    DependencyManager::Register<Core::Actions::AnswerQuestion>();
    DependencyManager::Register<Core::Actions::RightAnswer>();
}

}  // namespace Norvale::Features::Gameplay

/*
 * Registers the parts of the re-engagement notifications with the dependency manager, then
 * resolves the scheduling action and runs it once, all within Initialize.
 */
#include "progression/notifications/NotificationsModule.h"

#include "app/di/DependencyManager.h"
#include "progression/notifications/LocalNotificationsService.h"
#include "progression/notifications/LocalNotificator.h"
#include "progression/notifications/ScheduleReengagementNotifications.h"
#include "progression/notifications/VantaScheduleStartRepository.h"

namespace Norvale::Features::Notifications {

using Application::DependencyManager;

void NotificationsModule::Initialize() {
    DependencyManager::Register<ScheduleStartRepository, VantaScheduleStartRepository>();
    DependencyManager::Register<ILocalNotificator, LocalNotificator>();
    DependencyManager::Register<LocalNotificationsService>();
    DependencyManager::Register<ScheduleReengagementNotifications>();
    // Comes last because resolving the action needs the service and the start repository
    // registered above, as well as a translator registered before this module runs.
    ScheduleLocalNotifications();
}

void NotificationsModule::ScheduleLocalNotifications() {
    DependencyManager::Resolve<ScheduleReengagementNotifications>()->Execute();
}

}  // namespace Norvale::Features::Notifications

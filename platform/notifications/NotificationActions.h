/*
 * Wraps single calls to the notification service in small objects, so a caller can create just the
 * operation it needs. The concrete classes inherit the constructor of NotificationAction, which
 * keeps the shared service, and their Execute methods pass arguments and results through
 * unchanged. Nothing is cached or caught here, so an exception from the service reaches the caller
 * of Execute.
 */
#pragma once
// One action per operation of the notification service, each built over the service:
//
//   ScheduleNotification(service).Execute(notification, Date::FromSeconds(360));

#include "platform/notifications/INotificationService.h"

#include <memory>
#include <string>

namespace Norvale::LocalNotifications {

class NotificationAction {
  public:
    // Shares ownership, so the service lives at least as long as the action. The pointer must not
    // be null, since Service() dereferences it without a check.
    explicit NotificationAction(std::shared_ptr<INotificationService> service)
        : _service(std::move(service)) {}

  protected:
    // Const does not extend to the service: the pointer is const here but its target is not, which
    // lets the const Execute methods call the service's non-const operations.
    INotificationService& Service() const { return *_service; }

  private:
    std::shared_ptr<INotificationService> _service;
};

class AssignAndroidChannelId : public NotificationAction {
  public:
    using NotificationAction::NotificationAction;
    void Execute(const std::string& channelId) const { Service().SetAndroidChannelId(channelId); }
};

class AssignAndroidChannelName : public NotificationAction {
  public:
    using NotificationAction::NotificationAction;
    void Execute(const std::string& channelName) const {
        Service().SetAndroidChannelName(channelName);
    }
};

class CancelNotifications : public NotificationAction {
  public:
    using NotificationAction::NotificationAction;
    void Execute() const { Service().CancelAll(); }
};

class ClearBadgeNumbers : public NotificationAction {
  public:
    using NotificationAction::NotificationAction;
    void Execute() const { Service().ClearBadgeNumbers(); }
};

class ClearShownNotifications : public NotificationAction {
  public:
    using NotificationAction::NotificationAction;
    void Execute() const { Service().ClearAll(); }
};

class ConsumeNotification : public NotificationAction {
  public:
    using NotificationAction::NotificationAction;
    Functional::Maybe::Maybe<PushNotificationMessage> Execute() const {
        // Member access looks the name up in INotificationService, so this calls the service's
        // method and not the class of the same name.
        return Service().ConsumeNotification();
    }
};

class GetPushNotificationsToken : public NotificationAction {
  public:
    using NotificationAction::NotificationAction;
    Functional::Maybe::Maybe<std::string> Execute() const {
        return Service().PushNotificationToken();
    }
};

class ListenPushNotificationMessages : public NotificationAction {
  public:
    using NotificationAction::NotificationAction;
    Reactive::Observable<PushNotificationMessage> Execute() const {
        return Service().OnMessageReceived();
    }
};

class RegisterNotifications : public NotificationAction {
  public:
    using NotificationAction::NotificationAction;
    Reactive::Observable<std::string> Execute() const { return Service().Register(); }
};

class ScheduleNotification : public NotificationAction {
  public:
    using NotificationAction::NotificationAction;
    void Execute(const Notification& notification, const Date& date) const {
        Service().Schedule(notification, date);
    }
};

}  // namespace Norvale::LocalNotifications

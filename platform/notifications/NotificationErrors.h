#pragma once

#include "platform_if/runtime/Exceptions.h"

#include <exception>
#include <string>

namespace Norvale::LocalNotifications {

// A notification that cannot be built: a title or message is missing.
class InvalidNotificationData : public System::Exception {
  public:
    explicit InvalidNotificationData(const std::string& message) : System::Exception(message) {}
    InvalidNotificationData(const std::string& message, std::exception_ptr inner)
        : System::Exception(message), inner_(std::move(inner)) {}

    const std::exception_ptr& InnerException() const { return inner_; }

  private:
    std::exception_ptr inner_;
};

// A push operation on a notification service built without push handlers.
class PushNotificationRegistrationException : public System::Exception {
  public:
    using System::Exception::Exception;
};

}  // namespace Norvale::LocalNotifications

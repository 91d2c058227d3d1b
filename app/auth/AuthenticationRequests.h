#pragma once
// The bodies sent to the product-line API, members in their wire order.

#include "core/json/JsonRecord.h"
#include "core/maybe/Maybe.h"

#include <string>

namespace Norvale::Application {

// The device part of every body: always "ANDROID" and the installation id.
struct UserDeviceDTO {
    std::string Device;
    std::string InstallationId;
};
NORVALE_JSON_RECORD(UserDeviceDTO, (Device, "device"), (InstallationId, "installation_id"))

// POST "/pelluna/guest"; the language is always "en".
struct RegisterGuestRequestDTO {
    std::string Language;
    UserDeviceDTO UserDevice;
};
NORVALE_JSON_RECORD(RegisterGuestRequestDTO, (Language, "language"), (UserDevice, "user_device"))

// POST "/login".
struct LoginRequestDTO {
    bool Guest = true;
    Functional::Maybe::Maybe<std::string> Email;
    UserDeviceDTO UserDevice;
};
NORVALE_JSON_RECORD(LoginRequestDTO, (Guest, "guest"), (Email, "email"),
                    (UserDevice, "user_device"))

// PUT "/users/{id}" with the player's country.
struct RegisterUserCountryDTO {
    std::string Country;
};
NORVALE_JSON_RECORD(RegisterUserCountryDTO, (Country, "country"))

// PUT "/users/{id}" with a new user name.
struct UpdateUsernameRequestDTO {
    std::string Username;
    UserDeviceDTO UserDevice;
};
NORVALE_JSON_RECORD(UpdateUsernameRequestDTO, (Username, "username"), (UserDevice, "user_device"))

// The whole device description; only its device and installation id are ever sent.
struct RegisterDeviceRequestDTO {
    std::string AccountType;
    std::string CourierServiceType = "GCM";
    std::string Device = "ANDROID";
    std::string InstallationId;
    Functional::Maybe::Maybe<std::string> NotificationId;

    UserDeviceDTO ToUserDevice() const { return {Device, InstallationId}; }
};
NORVALE_JSON_RECORD(RegisterDeviceRequestDTO, (AccountType, "account_type"),
                    (CourierServiceType, "courier_service_type"), (Device, "device"),
                    (InstallationId, "installation_id"), (NotificationId, "notification_id"))

}  // namespace Norvale::Application

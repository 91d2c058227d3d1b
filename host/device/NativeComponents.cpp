/*
 * Fills one new registry with the host's native classes and hands it back, ready to be installed
 * as the runtime. The settings arrive by value, so the paths and texts in them can be moved into
 * the registrations.
 */
#include "host/device/NativeComponents.h"

#include "host/bridge/AppRaterClass.h"
#include "host/bridge/PlayerClass.h"
#include "host/device/UniqueIdClass.h"

namespace Norvale::Host {

std::shared_ptr<NativeClassRegistry> MakeNativeRuntime(NativeComponentSettings settings) {
    auto registry = std::make_shared<NativeClassRegistry>();
    RegisterPlayerClass(*registry);
    RegisterDeviceInfoClass(*registry, std::move(settings.DeviceInfo));
    RegisterUniqueIdClass(*registry, std::move(settings.MachineIdFile),
                          std::move(settings.ApplicationId));
    // The default is worked out only when no location was given, so a caller that gives one does
    // not depend on HOME or the XDG variables, without which the default throws.
    RegisterSecurePreferencesClass(*registry, settings.SecureStore
                                                  ? std::move(*settings.SecureStore)
                                                  : DefaultSecureStoreLocation());
    RegisterLocalNotificationManagerClass(*registry, settings.LocalNotifications);
    RegisterAppRaterClass(*registry);
    return registry;
}

}  // namespace Norvale::Host

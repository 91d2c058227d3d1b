/*
 * Logs an address before taking the mutex, then appends it under the mutex; readers get a copy
 * made under the same mutex.
 */
#include "host/device/RecordingAddressOpener.h"

#include "platform_if/log/ConsoleLog.h"

namespace Norvale::Host {

void RecordingAddressOpener::Open(const std::string& url) {
    Engine::ConsoleLog::Info("Opening the external address " + url);
    std::lock_guard lock(mutex_);
    opened_.push_back(url);
}

std::vector<std::string> RecordingAddressOpener::Opened() const {
    std::lock_guard lock(mutex_);
    return opened_;
}

}  // namespace Norvale::Host

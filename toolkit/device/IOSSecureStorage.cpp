/*
 * Stores texts through the keychain that is current at each call, so instances hold no state and
 * are interchangeable. Failed writes and deletes are logged with their key and do not reach the
 * caller as a result.
 */
#include "toolkit/device/IOSSecureStorage.h"

#include "platform_if/keychain/Keychain.h"
#include "platform_if/log/ConsoleLog.h"

namespace Norvale::Platform::Security {

Functional::Maybe::Maybe<std::string> IOSSecureStorage::Get(const std::string& key) {
    auto value = Engine::Keychain::Get(key);
    // Only a missing item becomes Nothing; a stored empty text is returned as text.
    if (!value) return Functional::Maybe::Nothing;
    return Functional::Maybe::ToMaybe(std::move(*value));
}

void IOSSecureStorage::Set(const std::string& key, const std::string& value) {
    if (!Engine::Keychain::Set(key, value)) {
        Engine::ConsoleLog::Error("The keychain could not store the value of \"" + key + "\".");
    }
}

void IOSSecureStorage::Delete(const std::string& key) {
    if (!Engine::Keychain::Delete(key)) {
        Engine::ConsoleLog::Error("The keychain could not delete the value of \"" + key + "\".");
    }
}

}  // namespace Norvale::Platform::Security

/*
 * Forwards reads, writes and deletes to a native preferences object held by the instance. The
 * values live on the native side, so a second instance reads what the first one stored.
 */
#include "toolkit/device/AndroidSecureStorage.h"

#include "platform_if/bridge/NativePlayer.h"
#include "platform_if/log/ConsoleLog.h"

namespace Norvale::Platform::Security {

AndroidSecureStorage::AndroidSecureStorage()
    : preferences_(ClassName, Engine::NativePlayer::CurrentActivity()) {}

Functional::Maybe::Maybe<std::string> AndroidSecureStorage::Get(const std::string& key) {
    auto value = preferences_.Call<std::optional<std::string>>("get", key);
    // Null means no value; a stored empty text is returned as text.
    if (!value) return Functional::Maybe::Nothing;
    return Functional::Maybe::ToMaybe(std::move(*value));
}

void AndroidSecureStorage::Set(const std::string& key, const std::string& value) {
    // A refused write ends in the log: the caller gets neither a result nor an exception for it.
    if (!preferences_.Call<bool>("set", key, value)) {
        Engine::ConsoleLog::Error("The secure storage could not store the value of \"" + key +
                                  "\".");
    }
}

void AndroidSecureStorage::Delete(const std::string& key) {
    preferences_.Call("delete", key);
}

}  // namespace Norvale::Platform::Security

/*
 * Reads and writes texts in whichever preferences store is current at the time of the call,
 * keeping no state of its own.
 */
#include "toolkit/device/DefaultStorage.h"

#include "platform_if/prefs/Preferences.h"

namespace Norvale::Platform::Security {

Functional::Maybe::Maybe<std::string> DefaultStorage::Get(const std::string& key) {
    // The fallback makes an absent key and a stored empty text look alike to the caller.
    return Functional::Maybe::ToMaybe(Engine::Preferences::GetString(key, ""));
}

void DefaultStorage::Set(const std::string& key, const std::string& value) {
    Engine::Preferences::SetString(key, value);
}

void DefaultStorage::Delete(const std::string& key) {
    Engine::Preferences::DeleteKey(key);
}

}  // namespace Norvale::Platform::Security

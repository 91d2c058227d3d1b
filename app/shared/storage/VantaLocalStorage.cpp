/*
 * Passes each operation straight to Engine::Preferences with key, value and default unchanged. The
 * class has no state, so several instances act on the same entries and a write through one is seen
 * by the others at once.
 */
#include "app/shared/storage/VantaLocalStorage.h"

#include "platform_if/prefs/Preferences.h"

namespace Norvale::Application {

void VantaLocalStorage::SetFloat(const std::string& key, float value) {
    Engine::Preferences::SetFloat(key, value);
}

void VantaLocalStorage::SetInt(const std::string& key, std::int32_t value) {
    Engine::Preferences::SetInt(key, value);
}

void VantaLocalStorage::SetString(const std::string& key, const std::string& value) {
    Engine::Preferences::SetString(key, value);
}

bool VantaLocalStorage::HasKey(const std::string& key) {
    return Engine::Preferences::HasKey(key);
}

float VantaLocalStorage::GetFloat(const std::string& key, float defaultValue) {
    return Engine::Preferences::GetFloat(key, defaultValue);
}

std::int32_t VantaLocalStorage::GetInt(const std::string& key, std::int32_t defaultValue) {
    return Engine::Preferences::GetInt(key, defaultValue);
}

std::string VantaLocalStorage::GetString(const std::string& key, const std::string& defaultValue) {
    return Engine::Preferences::GetString(key, defaultValue);
}

// VantaUserLocalStorage saves through this too, so a save asked for by either storage covers the
// entries of both.
void VantaLocalStorage::Save() {
    Engine::Preferences::Save();
}

void VantaLocalStorage::DeleteKey(const std::string& key) {
    Engine::Preferences::DeleteKey(key);
}

// Per-user entries go as well: they lie in the same store and differ from device-wide ones just by
// their user prefix.
void VantaLocalStorage::DeleteAll() {
    Engine::Preferences::DeleteAll();
}

}  // namespace Norvale::Application

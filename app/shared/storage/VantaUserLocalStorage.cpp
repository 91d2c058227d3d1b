/*
 * Gives each player a separate key space inside the device-wide store. Every keyed operation first
 * builds the full key with UserKey, which asks the provider for the current id, and then forwards
 * to the local storage. Nothing about the player is kept between calls.
 */
#include "app/shared/storage/VantaUserLocalStorage.h"

#include "app/shared/values/NotSignedIn.h"

#include <utility>

namespace Norvale::Application {

VantaUserLocalStorage::VantaUserLocalStorage(std::shared_ptr<VantaLocalStorage> localStorage,
                                             std::shared_ptr<UserIdProvider> userIdProvider)
    : localStorage_(std::move(localStorage)), userIdProvider_(std::move(userIdProvider)) {}

std::string VantaUserLocalStorage::UserKey(const std::string& key) const {
    // Id 42 and key wins give user42/wins. RequireSignedIn throws before any text is joined, and
    // callers build the key before they reach the storage, so a failed call leaves the store as it
    // was.
    return "user" + RequireSignedIn(userIdProvider_->GetId()).ToString() + "/" + key;
}

void VantaUserLocalStorage::SetFloat(const std::string& key, float value) {
    localStorage_->SetFloat(UserKey(key), value);
}

void VantaUserLocalStorage::SetInt(const std::string& key, std::int32_t value) {
    localStorage_->SetInt(UserKey(key), value);
}

void VantaUserLocalStorage::SetString(const std::string& key, const std::string& value) {
    localStorage_->SetString(UserKey(key), value);
}

bool VantaUserLocalStorage::HasKey(const std::string& key) {
    return localStorage_->HasKey(UserKey(key));
}

float VantaUserLocalStorage::GetFloat(const std::string& key, float defaultValue) {
    // The default covers a key absent for this player; without a player the call throws instead.
    return localStorage_->GetFloat(UserKey(key), defaultValue);
}

std::int32_t VantaUserLocalStorage::GetInt(const std::string& key, std::int32_t defaultValue) {
    return localStorage_->GetInt(UserKey(key), defaultValue);
}

std::string VantaUserLocalStorage::GetString(const std::string& key,
                                             const std::string& defaultValue) {
    return localStorage_->GetString(UserKey(key), defaultValue);
}

// Needs no key and so no account: it can be called when nobody is signed in, and it saves the
// device-wide entries too.
void VantaUserLocalStorage::Save() {
    localStorage_->Save();
}

void VantaUserLocalStorage::DeleteKey(const std::string& key) {
    localStorage_->DeleteKey(UserKey(key));
}

}  // namespace Norvale::Application

/*
 * Wraps the store that the factory makes at construction and keeps it for the wrapper's lifetime.
 * Writes and deletes pass through unchanged; only Get alters a result.
 */
#include "toolkit/device/SecureStorage.h"

#include "toolkit/device/SecureStorageFactory.h"

namespace Norvale::Platform::Security {

SecureStorage::SecureStorage() : storage_(SecureStorageFactory::Get()) {}

Functional::Maybe::Maybe<std::string> SecureStorage::Get(const std::string& key) {
    auto value = storage_->Get(key);
    // HasValue is tested first, since Value is meaningful only when one is held.
    if (!value.HasValue() || value.Value().empty()) return Functional::Maybe::Nothing;
    return value;
}

void SecureStorage::Set(const std::string& key, const std::string& value) {
    storage_->Set(key, value);
}

void SecureStorage::Delete(const std::string& key) {
    storage_->Delete(key);
}

}  // namespace Norvale::Platform::Security

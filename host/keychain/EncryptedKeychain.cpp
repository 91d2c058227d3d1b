/*
 * Passes each keychain call straight to the file store and returns its answer unchanged.
 */
#include "host/keychain/EncryptedKeychain.h"

namespace Norvale::Host {

// The store file and its key file take their directories from separate fields of the location.
EncryptedKeychain::EncryptedKeychain(const SecureStoreLocation& location)
    : store_(location.StoreDirectory / "keychain.bin", location.KeyDirectory / "keychain.key") {}

std::optional<std::string> EncryptedKeychain::Get(std::string_view key) const {
    return store_.Get(key);
}

bool EncryptedKeychain::Set(std::string_view key, std::string_view value) {
    return store_.Set(key, value);
}

bool EncryptedKeychain::Delete(std::string_view key) {
    return store_.Delete(key);
}

}  // namespace Norvale::Host

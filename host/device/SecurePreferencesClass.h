#pragma once

#include "host/bridge/NativeClassRegistry.h"

#include <filesystem>
#include <string_view>

namespace Norvale::Host {

// The encrypted-preferences library's entry class: created with the activity, it answers
// "get"(key) with the text or null, "set"(key, value) with whether it was stored, and
// "delete"(key). Every object works on the same EncryptedFileStore, so a value set through one is
// read through another, and after a restart.
inline constexpr std::string_view SecurePreferencesClassName =
    "net.lockbox.prefs.LockboxPreferences";

struct SecureStoreLocation {
    std::filesystem::path StoreDirectory;
    std::filesystem::path KeyDirectory;
};

// $XDG_DATA_HOME/norvale/secure and $XDG_CONFIG_HOME/norvale/keys (under $HOME's .local/share and
// .config when those are not set): the store and its key in different trees.
SecureStoreLocation DefaultSecureStoreLocation();

void RegisterSecurePreferencesClass(NativeClassRegistry& registry, SecureStoreLocation location);

}  // namespace Norvale::Host

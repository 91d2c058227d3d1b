/*
 * Registers a native class whose objects are thin front ends to one encrypted file store. The
 * store is made at registration and shared by the constructor and method closures, so it lives as
 * long as any of them does. A call checks its argument count, passes its text arguments to the
 * store and wraps the answer as a native value.
 */
#include "host/device/SecurePreferencesClass.h"

#include "host/device/EncryptedFileStore.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace Norvale::Host {
namespace {

// A variable that is unset, empty or relative is passed over in favour of HOME, which must itself
// be absolute or this throws. With XDG_DATA_HOME unset and HOME "/home/u", the data directory is
// "/home/u/.local/share".
std::filesystem::path BaseDirectory(const char* variable, const char* fallbackUnderHome) {
    if (const char* value = std::getenv(variable); value && *value == '/') return value;
    const char* home = std::getenv("HOME");
    if (!home || *home != '/') {
        throw std::runtime_error(std::string("neither ") + variable +
                                 " nor HOME names a directory");
    }
    return std::filesystem::path(home) / fallbackUnderHome;
}

}  // namespace

SecureStoreLocation DefaultSecureStoreLocation() {
    return {BaseDirectory("XDG_DATA_HOME", ".local/share") / "norvale" / "secure",
            BaseDirectory("XDG_CONFIG_HOME", ".config") / "norvale" / "keys"};
}

void RegisterSecurePreferencesClass(NativeClassRegistry& registry, SecureStoreLocation location) {
    // These two names tie the store to what earlier runs wrote; changing either makes the class
    // work on a different file.
    auto store = std::make_shared<EncryptedFileStore>(location.StoreDirectory / "preferences.bin",
                                                      location.KeyDirectory / "preferences.key");
    NativeClassDefinition definition;
    definition.Constructor = [store](NativeArgs args) -> std::shared_ptr<Engine::INativeObject> {
        NativeArguments::ExpectCount(args, 1, "<init>");
        // The returned object is dropped, as nothing later uses the activity.
        NativeArguments::Object(args, 0, "<init>");  // the activity
        return std::make_shared<NativeInstance>(
            std::string(SecurePreferencesClassName),
            NativeMethods{
                {"get",
                 [store](NativeArgs a) {
                     NativeArguments::ExpectCount(a, 1, "get");
                     const auto value = store->Get(NativeArguments::Text(a, 0, "get"));
                     // Null stands for no value, which keeps it apart from a stored text that
                     // happens to be empty.
                     return value ? Engine::NativeValue(*value)
                                  : Engine::NativeValue(std::monostate{});
                 }},
                {"set",
                 [store](NativeArgs a) {
                     NativeArguments::ExpectCount(a, 2, "set");
                     return Engine::NativeValue(store->Set(NativeArguments::Text(a, 0, "set"),
                                                           NativeArguments::Text(a, 1, "set")));
                 }},
                {"delete",
                 [store](NativeArgs a) {
                     NativeArguments::ExpectCount(a, 1, "delete");
                     store->Delete(NativeArguments::Text(a, 0, "delete"));
                     return Engine::NativeValue(std::monostate{});
                 }},
            });
    };
    registry.Register(std::string(SecurePreferencesClassName), std::move(definition));
}

}  // namespace Norvale::Host

/*
 * Forwards each keychain operation to the implementation in a process-wide slot, looked up again
 * on every call, so a newly installed keychain serves the next call.
 */
#include "platform_if/keychain/Keychain.h"

#include "platform_if/runtime/Exceptions.h"

namespace Engine {
namespace {

// Never returns null. The returned pointer owns the keychain, which therefore outlives the
// forwarded call even if Install replaces it meanwhile.
std::shared_ptr<IKeychain> Require() {
    auto keychain = Keychain::Slot().Current();
    if (!keychain) throw System::InvalidOperationException("No keychain is installed.");
    return keychain;
}

}  // namespace

std::optional<std::string> Keychain::Get(std::string_view key) {
    return Require()->Get(key);
}

bool Keychain::Set(std::string_view key, std::string_view value) {
    return Require()->Set(key, value);
}

bool Keychain::Delete(std::string_view key) {
    return Require()->Delete(key);
}

std::shared_ptr<IKeychain> Keychain::Install(std::shared_ptr<IKeychain> keychain) {
    return Slot().Install(std::move(keychain));
}

System::ProcessSlot<IKeychain>& Keychain::Slot() {
    static System::ProcessSlot<IKeychain> slot("Engine::Keychain");
    return slot;
}

}  // namespace Engine

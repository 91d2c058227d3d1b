#pragma once
// The iOS keychain as the client uses it: text values kept under text keys for this application,
// protected by the device and kept across runs.
//
//   Engine::Keychain::Set("InstallationId", id);
//   std::optional<std::string> id = Engine::Keychain::Get("InstallationId");
//
// A test installs its own keychain for its duration with `Engine::ScopedKeychain`.

#include "platform_if/runtime/ProcessSlot.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The platform's keychain. Safe to call from any thread.
class IKeychain {
  public:
    virtual ~IKeychain() = default;
    // nullopt when the key holds no item.
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    // False when the item could not be written; the keychain is then unchanged.
    virtual bool Set(std::string_view key, std::string_view value) = 0;
    // False when the item could not be removed; deleting an absent key succeeds.
    virtual bool Delete(std::string_view key) = 0;
};

class Keychain {
  public:
    Keychain() = delete;

    // Each throws System::InvalidOperationException when no keychain is installed.
    static std::optional<std::string> Get(std::string_view key);
    static bool Set(std::string_view key, std::string_view value);
    static bool Delete(std::string_view key);

    // Replaces the process's keychain (null removes it); gives the previous one.
    static std::shared_ptr<IKeychain> Install(std::shared_ptr<IKeychain> keychain);

    // The slot behind Install, for the Scoped guard and for tests.
    static System::ProcessSlot<IKeychain>& Slot();
};

// Installs a keychain for the life of this object, then puts the previous one back.
class ScopedKeychain : public System::ScopedInstall<IKeychain> {
  public:
    explicit ScopedKeychain(std::shared_ptr<IKeychain> keychain)
        : ScopedInstall(Keychain::Slot(), std::move(keychain)) {}
};

}  // namespace Engine

#pragma once
// The host's keychain: its items live in an encrypted file store beside the secure preferences
// (SecureStoreLocation), so they are as protected here as the other secrets and survive restarts.
//
//   Engine::ScopedKeychain keychain{std::make_shared<EncryptedKeychain>(location)};

#include "host/device/EncryptedFileStore.h"
#include "host/device/SecurePreferencesClass.h"
#include "platform_if/keychain/Keychain.h"

namespace Norvale::Host {

class EncryptedKeychain final : public Engine::IKeychain {
  public:
    explicit EncryptedKeychain(const SecureStoreLocation& location);

    std::optional<std::string> Get(std::string_view key) const override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Delete(std::string_view key) override;

  private:
    EncryptedFileStore store_;
};

}  // namespace Norvale::Host

#pragma once

#include "toolkit/device/ISecureStorage.h"

namespace Norvale::Platform::Security {

// The secure store of an iOS build: the application's items in the device keychain
// (Engine::Keychain). A keychain write that does not land is logged as an error (never the value).
class IOSSecureStorage final : public ISecureStorage {
  public:
    Functional::Maybe::Maybe<std::string> Get(const std::string& key) override;
    void Set(const std::string& key, const std::string& value) override;
    void Delete(const std::string& key) override;
};

}  // namespace Norvale::Platform::Security

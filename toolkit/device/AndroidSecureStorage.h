#pragma once

#include "platform_if/bridge/NativeBridge.h"
#include "toolkit/device/ISecureStorage.h"

namespace Norvale::Platform::Security {

// The secure store of an encrypted-preferences library on the native side, whose entry object is
// created with the current activity. Failures of the native bridge reach the caller.
class AndroidSecureStorage final : public ISecureStorage {
  public:
    static constexpr const char* ClassName = "net.lockbox.prefs.LockboxPreferences";

    AndroidSecureStorage();

    Functional::Maybe::Maybe<std::string> Get(const std::string& key) override;
    // A value the library reports it could not store is logged as an error (never the value).
    void Set(const std::string& key, const std::string& value) override;
    void Delete(const std::string& key) override;

  private:
    Engine::NativeObject preferences_;
};

}  // namespace Norvale::Platform::Security

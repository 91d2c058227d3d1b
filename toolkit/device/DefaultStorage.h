#pragma once

#include "toolkit/device/ISecureStorage.h"

namespace Norvale::Platform::Security {

// A secure store for platforms without protected storage: the plain preferences store. `Get` of
// an absent key gives the empty text, never Nothing; `Set` leaves flushing to the store's owner.
class DefaultStorage final : public ISecureStorage {
  public:
    Functional::Maybe::Maybe<std::string> Get(const std::string& key) override;
    void Set(const std::string& key, const std::string& value) override;
    void Delete(const std::string& key) override;
};

}  // namespace Norvale::Platform::Security

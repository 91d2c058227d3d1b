#pragma once

#include "toolkit/device/ISecureStorage.h"

#include <memory>

namespace Norvale::Platform::Security {

// The factory's store, with an empty value read as no value.
class SecureStorage final : public ISecureStorage {
  public:
    SecureStorage();

    // Nothing when the store holds nothing or the empty text.
    Functional::Maybe::Maybe<std::string> Get(const std::string& key) override;
    void Set(const std::string& key, const std::string& value) override;
    void Delete(const std::string& key) override;

  private:
    std::shared_ptr<ISecureStorage> storage_;
};

}  // namespace Norvale::Platform::Security

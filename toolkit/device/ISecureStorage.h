#pragma once

#include "core/maybe/Maybe.h"

#include <string>

namespace Norvale::Platform::Security {

// A text key-value store kept in the device's protected storage.
class ISecureStorage {
  public:
    virtual ~ISecureStorage() = default;

    // Nothing when the key holds no value.
    virtual Functional::Maybe::Maybe<std::string> Get(const std::string& key) = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
    virtual void Delete(const std::string& key) = 0;
};

}  // namespace Norvale::Platform::Security

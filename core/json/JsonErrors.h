#pragma once
// What goes wrong with a key of a JsonObject. Each carries the key it was raised for.

#include "platform_if/runtime/Exceptions.h"

#include <string>

namespace Norvale::Json::Errors {

class ObjectNotFoundException : public System::KeyNotFoundException {
  public:
    explicit ObjectNotFoundException(const std::string& key)
        : KeyNotFoundException("Object for key: " + key + " was not found"), key_(key) {}
    const std::string& Key() const { return key_; }

  private:
    std::string key_;
};

// The member exists but cannot be read as the requested type.
class InvalidObjectTypeException : public System::FormatException {
  public:
    explicit InvalidObjectTypeException(const std::string& key)
        : FormatException("Object type is different for key: " + key), key_(key) {}
    const std::string& Key() const { return key_; }

  private:
    std::string key_;
};

class DuplicatedKeyInJsonObjectException : public System::ArgumentException {
  public:
    explicit DuplicatedKeyInJsonObjectException(const std::string& key)
        : ArgumentException("Key: " + key + " already present in JsonObject", "key"), key_(key) {}
    const std::string& Key() const { return key_; }

  private:
    std::string key_;
};

}  // namespace Norvale::Json::Errors

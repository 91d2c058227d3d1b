/*
 * Sets the common contract of the device-wide and the per-user store: typed reads, writes and
 * deletes under text keys. It holds no state, so each implementation decides where a key ends up.
 */
#pragma once
// The operations LocalStorage and UserLocalStorage share, in their order.

#include <cstdint>
#include <string>

namespace Norvale::Application {

class KeyValueStorage {
  public:
    virtual ~KeyValueStorage() = default;

    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    // Writes the whole store to disk now.
    virtual void Save() = 0;
    virtual void DeleteKey(const std::string& key) = 0;

    // Gives an empty string for an absent key. An override of the two-argument form hides this one
    // in the derived class unless a using declaration brings it back.
    std::string GetString(const std::string& key) { return GetString(key, std::string()); }
};

}  // namespace Norvale::Application

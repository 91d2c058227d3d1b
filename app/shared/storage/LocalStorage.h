#pragma once
// Device-wide keys of the preferences store ("Application/UserDetails", the endpoint overrides,
// the mute switches). Every read sees the latest write: nothing is cached.
//
//   storage->SetString("Application/UserDetails", json);
//   auto details = storage->GetString("Application/UserDetails");   // "" when none

#include <cstdint>
#include <string>

namespace Norvale::Application {

class LocalStorage {
  public:
    virtual ~LocalStorage() = default;

    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    // Writes the store to disk now.
    virtual void Save() = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Every key of the store, per-user keys and the stored account included.
    virtual void DeleteAll() = 0;

    std::string GetString(const std::string& key) { return GetString(key, std::string()); }
};

}  // namespace Norvale::Application

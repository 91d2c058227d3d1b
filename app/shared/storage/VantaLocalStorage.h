/*
 * Binds the LocalStorage interface to the preferences store. It is also used under its own type,
 * as the store beneath VantaUserLocalStorage.
 */
#pragma once
// LocalStorage on the platform's preferences store: each call goes to the store unchanged.

#include "app/shared/storage/LocalStorage.h"

namespace Norvale::Application {

class VantaLocalStorage final : public LocalStorage {
  public:
    void SetFloat(const std::string& key, float value) override;
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override;
    // Overriding this form hides the inherited one-argument GetString; the using declaration below
    // makes it callable again on this type.
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void Save() override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    using KeyValueStorage::GetString;
};

}  // namespace Norvale::Application

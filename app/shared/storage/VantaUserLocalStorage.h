/*
 * Declares the per-user storage as a thin layer that rewrites keys and leaves storing to the
 * device-wide class.
 */
#pragma once
// UserLocalStorage over the device-wide storage and the signed-in player's id.

#include "app/di/Constructors.h"
#include "app/shared/account/UserIdProvider.h"
#include "app/shared/storage/UserLocalStorage.h"
#include "app/shared/storage/VantaLocalStorage.h"

#include <memory>
#include <tuple>

namespace Norvale::Application {

// Has no DeleteAll: clearing the shared store would also remove the entries of other players and
// of the device.
class VantaUserLocalStorage final : public UserLocalStorage {
  public:
    using Constructors = std::tuple<Ctor<VantaLocalStorage, UserIdProvider>>;
    // The parameters follow the order of the types in Constructors; change the two together.
    VantaUserLocalStorage(std::shared_ptr<VantaLocalStorage> localStorage,
                          std::shared_ptr<UserIdProvider> userIdProvider);

    void SetFloat(const std::string& key, float value) override;
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override;
    // Hides the inherited one-argument form, which the using declaration below restores; that form
    // calls back into this override, so it gets the user prefix as well.
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void Save() override;
    void DeleteKey(const std::string& key) override;

    using KeyValueStorage::GetString;

  private:
    // "user" + the current id + "/" + key; throws "value is not present" without an account.
    std::string UserKey(const std::string& key) const;

    // The concrete type, not LocalStorage, so the registry must know VantaLocalStorage under its
    // own key.
    std::shared_ptr<VantaLocalStorage> localStorage_;
    // Asked again at each keyed call, so a change of account takes effect with the next one.
    std::shared_ptr<UserIdProvider> userIdProvider_;
};

}  // namespace Norvale::Application

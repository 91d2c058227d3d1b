#pragma once
// The current analytics user: an id and the user's properties, with the listeners told of every
// change. Each change replaces the held Properties by a new object, so one read earlier keeps
// what it held.
//
//   auto info = std::make_shared<UserInfo>();
//   info->OnUserInfoUpdated().Add([](UserInfo& user) { sdk.SetUserId(user.Id()); });
//   info->SetUserId("1234");                                  // listeners called once
//   info->UpdateProperties(Properties{{"coins_balance", "120"}});

#include "platform/analytics/data/Properties.h"
#include "platform/analytics/tagger/UserUpdateListeners.h"

#include <memory>
#include <string>

namespace Norvale::Analytics {

class UserInfo {
  public:
    UserInfo();
    UserInfo(const UserInfo&) = delete;
    UserInfo& operator=(const UserInfo&) = delete;

    const std::string& Id() const { return id_; }
    // Never null; the object is not changed by later updates.
    const std::shared_ptr<const Analytics::Properties>& Properties() const { return properties_; }

    UserUpdateListeners& OnUserInfoUpdated() { return listeners_; }

    // Stores the id and notifies, also when it equals the current one.
    void SetUserId(std::string id);
    // Replaces the properties by the current ones merged with `properties` (its values win),
    // then notifies once.
    void UpdateProperties(const Analytics::Properties& properties);
    // The same for one key and value.
    void UpdateProperty(const std::string& key, PropertyValue value);
    bool ContainsProperty(const std::string& key) const { return properties_->ContainsKey(key); }

    // Calls every listener with this object, in the order they were added.
    void NotifyUpdate() { listeners_.Invoke(*this); }

  private:
    std::string id_;
    std::shared_ptr<const Analytics::Properties> properties_;
    UserUpdateListeners listeners_;
};

}  // namespace Norvale::Analytics

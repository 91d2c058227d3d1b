/*
 * Holds the user's id and an immutable property set; each setter stores first and notifies last,
 * so listeners read the new state.
 */
#include "platform/analytics/tagger/UserInfo.h"

#include <utility>

namespace Norvale::Analytics {

UserInfo::UserInfo() : properties_(std::make_shared<const Analytics::Properties>()) {}

void UserInfo::SetUserId(std::string id) {
    id_ = std::move(id);
    NotifyUpdate();
}

void UserInfo::UpdateProperties(const Analytics::Properties& properties) {
    properties_ = std::make_shared<const Analytics::Properties>(properties_->Merge(properties));
    NotifyUpdate();
}

void UserInfo::UpdateProperty(const std::string& key, PropertyValue value) {
    // Changes a separate object, because the held one is const and may still be shared with
    // earlier readers.
    auto updated = Analytics::Properties::From(*properties_);
    updated.Add(key, std::move(value));
    properties_ = std::make_shared<const Analytics::Properties>(std::move(updated));
    NotifyUpdate();
}

}  // namespace Norvale::Analytics

#pragma once
// A player as screens show one (own profile, race opponents, ranking rows). Two users are the
// same player when their user ids are equal, whatever their names and social ids.

#include "app/shared/values/SocialId.h"
#include "app/shared/values/UserId.h"
#include "core/maybe/Maybe.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Norvale::Application {

class User {
  public:
    // User id 0, no social id, no name: the value an empty Maybe<User> holds.
    User() = default;
    User(Application::UserId userId, Functional::Maybe::Maybe<Application::SocialId> socialId,
         std::string displayName)
        : userId_(userId), socialId_(std::move(socialId)), displayName_(std::move(displayName)) {}

    const Application::UserId& UserId() const { return userId_; }
    const std::string& DisplayName() const { return displayName_; }
    // Empty when the user was built without one.
    const Functional::Maybe::Maybe<Application::SocialId>& SocialId() const { return socialId_; }

    bool IsSameUser(const User& other) const { return userId_ == other.userId_; }

    bool operator==(const User& other) const { return IsSameUser(other); }
    // The low 32 bits of the user id's number.
    std::int32_t GetHashCode() const { return static_cast<std::int32_t>(userId_.Id()); }

  private:
    Application::UserId userId_;
    Functional::Maybe::Maybe<Application::SocialId> socialId_;
    std::string displayName_;
};

}  // namespace Norvale::Application

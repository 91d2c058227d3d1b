#pragma once
// The stored account over the device-wide storage and the secure store: the account's JSON under
// "Application/UserDetails" (with "login_cookie" null) and its login cookie in the secure store
// under "Application/LoginCookie". Set writes the cookie first, so a crash between the two
// writes never leaves an account without its cookie, then flushes the preferences store. Main
// thread only.
//
// The account lives in memory: it is decoded, and its cookie read from the secure store, once
// for each stored text; Set and Clear replace it. A read looks only at the stored text (an
// in-memory preferences read), so an account stored under the key by anything else is still
// what the next read answers.

#include "app/shared/account/UserDetailsRepository.h"
#include "app/shared/storage/LocalStorage.h"
#include "platform_if/rx/Subject.h"
#include "toolkit/device/ISecureStorage.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace Norvale::Application {

class VantaUserDetailsRepository final : public UserDetailsRepository {
  public:
    static constexpr const char* UserDetailsKey = "Application/UserDetails";
    static constexpr const char* LoginCookieKey = "Application/LoginCookie";

    VantaUserDetailsRepository(std::shared_ptr<LocalStorage> localStorage,
                               std::shared_ptr<Platform::Security::ISecureStorage> secureStorage);

    Reactive::Observable<UserId> OnUserIdUpdate() const override;
    Functional::Maybe::Maybe<UserId> GetId() const override;
    Functional::Maybe::Maybe<User> GetUser() const override;
    // A cookie missing from the secure store is taken from the stored JSON (accounts stored
    // before the cookie moved), else it is empty.
    Functional::Maybe::Maybe<UserDetails> Get() const override;
    // Pushes the new id on OnUserIdUpdate when it differs from the stored one (a stored text that
    // cannot be read counts as no account).
    void Set(const UserDetails& userDetails) override;
    void Clear() override;

  private:
    // The account decoded from `Text`, or the decoding's failure.
    struct Decoded {
        std::string Text;
        Functional::Maybe::Maybe<UserDetails> Account;
        std::exception_ptr Failure;
    };
    const Decoded& Current() const;
    Decoded Decode(std::string text) const;

    std::shared_ptr<LocalStorage> localStorage_;
    std::shared_ptr<Platform::Security::ISecureStorage> secureStorage_;
    std::shared_ptr<Reactive::Subject<UserId>> userIdUpdates_;
    mutable std::optional<Decoded> decoded_;
};

}  // namespace Norvale::Application

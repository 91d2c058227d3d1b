/*
 * Keeps one account across two stores, with a decoded copy in memory tied to the JSON text it came
 * from. The id and user reads are projections of Get, so they share its copy and its failure.
 * Writes update both stores and then replace the copy themselves, which spares the next read a
 * decoding.
 */
#include "app/auth/VantaUserDetailsRepository.h"

#include "app/auth/UserDetailsPersistent.h"
#include "core/json/JsonText.h"
#include "platform_if/runtime/Exceptions.h"

namespace Norvale::Application {

using Functional::Maybe::Maybe;

VantaUserDetailsRepository::VantaUserDetailsRepository(
    std::shared_ptr<LocalStorage> localStorage,
    std::shared_ptr<Platform::Security::ISecureStorage> secureStorage)
    : localStorage_(std::move(localStorage)),
      secureStorage_(std::move(secureStorage)),
      userIdUpdates_(std::make_shared<Reactive::Subject<UserId>>()) {}

Reactive::Observable<UserId> VantaUserDetailsRepository::OnUserIdUpdate() const {
    return userIdUpdates_->AsObservable();
}

Maybe<UserId> VantaUserDetailsRepository::GetId() const {
    return Get().Select(&UserDetails::UserId);
}

Maybe<User> VantaUserDetailsRepository::GetUser() const {
    return Get().Select(&UserDetails::GetUser);
}

Maybe<UserDetails> VantaUserDetailsRepository::Get() const {
    const Decoded& current = Current();
    if (current.Failure) std::rethrow_exception(current.Failure);
    return current.Account;
}

const VantaUserDetailsRepository::Decoded& VantaUserDetailsRepository::Current() const {
    std::string text = localStorage_->GetString(UserDetailsKey);
    // The stored text is the cache key, so equal text means the copy still holds. The returned
    // reference points into decoded_ and lasts only until that is next replaced.
    if (!decoded_ || decoded_->Text != text) decoded_ = Decode(std::move(text));
    return *decoded_;
}

VantaUserDetailsRepository::Decoded VantaUserDetailsRepository::Decode(std::string text) const {
    Decoded decoded{std::move(text), Functional::Maybe::Nothing, nullptr};
    // Empty text means no account, and returns before the secure store is asked.
    if (decoded.Text.empty()) return decoded;
    // Only a FormatException is kept. Another exception leaves before Current assigns decoded_, so
    // the next read of the same text tries again.
    try {
        const auto stored = Json::Decode<UserDetailsPersistent>(Json::ParseText(decoded.Text));
        std::string cookie = secureStorage_->Get(LoginCookieKey).OrElseGet([&stored] {
            return stored.LoginCookie.OrElse(std::string());
        });
        decoded.Account = Functional::Maybe::ToMaybe(
            UserDetails(UserId(stored.UserId), stored.Username.OrElse(std::string()), stored.Email,
                        std::move(cookie)));
    } catch (const System::FormatException&) {
        // Kept for this text, so that every read fails alike until the account is replaced.
        decoded.Failure = std::current_exception();
    }
    return decoded;
}

void VantaUserDetailsRepository::Set(const UserDetails& userDetails) {
    // Read before the writes, since afterwards GetId would answer with the new account. With 7
    // stored, setting 7 pushes nothing and setting 9 pushes 9; after Clear, setting 7 pushes
    // again.
    std::int64_t previousId = -1;
    try {
        previousId = GetId().Select(&UserId::Id).OrElse(std::int64_t{-1});
    } catch (const System::FormatException&) {
        // An unreadable account is replaced like a missing one.
    }
    secureStorage_->Set(LoginCookieKey, userDetails.LoginCookie());
    const UserDetailsPersistent stored{userDetails.UserId().Id(),
                                       Functional::Maybe::ToMaybe(userDetails.Username()),
                                       userDetails.Email(), Functional::Maybe::Nothing};
    std::string text = Json::WriteText(Json::Encode(stored));
    localStorage_->SetString(UserDetailsKey, text);
    // The copy holds exactly the text just written, so Current finds a match and does not decode.
    decoded_ = Decoded{std::move(text), Functional::Maybe::ToMaybe(userDetails), nullptr};
    localStorage_->Save();
    // Pushed last, so a subscriber that reads the account from its callback already gets the new
    // one.
    if (userDetails.UserId().Id() != previousId) userIdUpdates_->OnNext(userDetails.UserId());
}

void VantaUserDetailsRepository::Clear() {
    localStorage_->DeleteKey(UserDetailsKey);
    secureStorage_->Delete(LoginCookieKey);
    decoded_ = Decoded{};
}

}  // namespace Norvale::Application

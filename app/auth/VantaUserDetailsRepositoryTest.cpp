/*
 * Checks what the account repository answers for stored, replaced, cleared and unreadable
 * accounts, and how often it reads the secure store. The fixture backs the local storage with a
 * preferences database in a temporary directory and puts a counting map in the secure store's
 * place. Text written straight to local_ plays an account stored by other code, and the read
 * counter then shows whether it was decoded again.
 */
#include "app/auth/VantaUserDetailsRepository.h"
#include "app/shared/storage/VantaLocalStorage.h"
#include "app/shared/values/NotSignedIn.h"
#include "host/prefs/SqlitePreferences.h"
#include "platform_if/prefs/Preferences.h"
#include "testing/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace Norvale::Application {
namespace {

using Functional::Maybe::Maybe;

// A secure store that counts its reads: each one is a decryption of the whole store file on the
// device.
class CountingSecureStorage final : public Platform::Security::ISecureStorage {
  public:
    Maybe<std::string> Get(const std::string& key) override {
        // Counted before the lookup, so a miss counts too; the second read in the first test is
        // such a miss.
        ++reads;
        const auto found = values.find(key);
        if (found == values.end()) return Functional::Maybe::Nothing;
        return Functional::Maybe::ToMaybe(found->second);
    }
    void Set(const std::string& key, const std::string& value) override { values[key] = value; }
    void Delete(const std::string& key) override { values.erase(key); }

    // Public, so a test can plant a cookie without going through the repository's Set.
    std::map<std::string, std::string> values;
    int reads = 0;
};

class VantaUserDetailsRepositoryTest : public ::testing::Test {
  protected:
    // Reads the account through every way the client asks for it.
    void ReadEveryWay(int times) {
        // Each round makes three reads, so 50 rounds make 150; the answers are dropped because
        // only the counter matters here.
        for (int i = 0; i < times; ++i) {
            repository_->Get();
            repository_->GetId();
            repository_->GetUser();
        }
    }

    // Member order matters: the database path comes from directory_, and destruction runs in
    // reverse, so the directory goes last.
    Testing::TemporaryDirectory directory_{"user-details"};
    Engine::ScopedPreferences preferences_{
        std::make_shared<Host::SqlitePreferences>(directory_.Path() / "preferences.db")};
    std::shared_ptr<VantaLocalStorage> local_ = std::make_shared<VantaLocalStorage>();
    std::shared_ptr<CountingSecureStorage> secure_ = std::make_shared<CountingSecureStorage>();
    std::shared_ptr<VantaUserDetailsRepository> repository_ =
        std::make_shared<VantaUserDetailsRepository>(local_, secure_);
};

TEST_F(VantaUserDetailsRepositoryTest, TheStoredAccountIsDecodedOnceAndEveryReadAnsweredFromIt) {
    local_->SetString(VantaUserDetailsRepository::UserDetailsKey,
                      R"({"user_id":7,"username":"Racer70000","email":null,"login_cookie":null})");
    secure_->values[VantaUserDetailsRepository::LoginCookieKey] = "sid=7";

    ReadEveryWay(50);
    // 150 reads, one decoding: the first read fills the copy and the other 149 find its text
    // unchanged.
    EXPECT_EQ(secure_->reads, 1);
    EXPECT_EQ(repository_->Get().Value().LoginCookie(), "sid=7");
    EXPECT_EQ(repository_->GetUser().Value().DisplayName(), "Racer70000");

    // Set and Clear replace the account in memory: no read follows either.
    const UserDetails renamed(UserId(7), "Renamed", Functional::Maybe::Nothing, "sid=8");
    // Set asks for the previous id, but the copy answers that, so the counter stays at 1.
    repository_->Set(renamed);
    ReadEveryWay(50);
    EXPECT_EQ(repository_->Get().Value(), renamed);
    repository_->Clear();
    // No text is stored now, and an empty text never leads to a cookie lookup.
    ReadEveryWay(50);
    EXPECT_FALSE(repository_->Get().HasValue());
    EXPECT_EQ(secure_->reads, 1);

    // An account stored under the key by anything else is read once, then kept.
    local_->SetString(VantaUserDetailsRepository::UserDetailsKey,
                      R"({"user_id":9,"username":null,"email":"e","login_cookie":"sid=old"})");
    // Clear erased the cookie, so the one lookup misses and "sid=old" comes from the JSON; the
    // counter still goes from 1 to 2.
    ReadEveryWay(50);
    EXPECT_EQ(repository_->GetId().Value(), UserId(9));
    EXPECT_EQ(repository_->Get().Value().LoginCookie(), "sid=old");
    EXPECT_EQ(secure_->reads, 2);
}

TEST_F(VantaUserDetailsRepositoryTest, AnUnreadableAccountFailsEveryReadUntilItIsReplaced) {
    local_->SetString(VantaUserDetailsRepository::UserDetailsKey, "{not json");
    // The first call fails in decoding; the next two rethrow the failure kept for the same text.
    for (int i = 0; i < 3; ++i) EXPECT_THROW(repository_->GetId(), System::FormatException);
    const UserDetails account(UserId(3), "Racer30000", Functional::Maybe::Nothing, "sid=3");
    // Set meets the same failure when it asks for the previous id, swallows it and replaces the
    // account.
    repository_->Set(account);
    EXPECT_EQ(repository_->Get().Value(), account);
    // Parsing fails before the cookie lookup, Set only writes, and the last Get is answered from
    // the copy.
    EXPECT_EQ(secure_->reads, 0);
}

TEST_F(VantaUserDetailsRepositoryTest, AskingForTheAccountBeforeSignInFailsAsNotSignedIn) {
    try {
        // GetId itself does not throw without an account; it gives an empty Maybe, which
        // RequireSignedIn turns into the failure.
        RequireSignedIn(repository_->GetId());
        FAIL() << "no failure";
    } catch (const NotSignedInException& error) {
        EXPECT_STREQ(error.what(), "No player is signed in");
    }
    // EXPECT_THROW accepts derived types, so this checks that callers can catch the failure as the
    // more general exception.
    EXPECT_THROW(RequireSignedIn(repository_->GetUser()), System::InvalidOperationException);
    repository_->Set(UserDetails(UserId(4), "Racer40000", Functional::Maybe::Nothing, "sid=4"));
    EXPECT_EQ(RequireSignedIn(repository_->GetId()), UserId(4));
}

}  // namespace
}  // namespace Norvale::Application

/*
 * Runs sign-in end to end through the real gateway and country resolver against the test back-end,
 * then checks four sides of each run: the outcome of the stream, the requests in the journal, what
 * was stored, and what was reported. Faults are scripted before the call they should hit. The
 * container, stores and back-end state carry over between sign-ins of one test, which is how a
 * second SignIn stands for a later start. The plain tests at the end need no fixture and check the
 * name picker and the cookie cut.
 */
#include "app/auth/Authenticate.h"
#include "app/auth/AuthenticationModule.h"
#include "app/auth/GeoIpCountryResolverService.h"
#include "app/auth/HttpAuthenticationGateway.h"
#include "app/auth/RegisterGuestResponseDTO.h"
#include "platform_if/random/Random.h"
#include "testing/GatewayTestSupport.h"

#include <gtest/gtest.h>

#include <regex>

namespace Norvale::Application::Testing {
namespace {

// Gives the same value for each draw, 1.0 included, so the upper edge of a range can be tested on
// purpose.
class FixedRandom final : public Engine::IRandomSource {
  public:
    explicit FixedRandom(float value) : value_(value) {}
    float Value() override { return value_; }

  private:
    float value_;
};

// Adds the sign-in classes to what Register() sets up and records the ids pushed by the
// repository, so a test can tell a new id from a repeated one.
class AuthenticationTest : public GatewayTestFixture {
  protected:
    AuthenticationTest() {
        Register();
        DependencyManager::Register<CountryResolverService, GeoIpCountryResolverService>();
        DependencyManager::Register<AuthenticationGateway, HttpAuthenticationGateway>();
        DependencyManager::Register<Authenticate>();
        updates_ = repository_->OnUserIdUpdate().Subscribe(
            [this](const UserId& id) { idUpdates_.push_back(id.Id()); });
    }
    // The subscription writes to idUpdates_ through this, so it is ended before the members are
    // destroyed.
    ~AuthenticationTest() override { updates_->Dispose(); }

    // Resolves the action for each call, so a sign-in after UseGeoIp works with the new
    // registrations.
    Outcome<UserDetails> SignIn() {
        return RunToEnd(host_, DependencyManager::Resolve<Authenticate>()->Execute());
    }
    // The raw text, read past the repository, shows the stored form itself, such as a null cookie
    // that Get would fill in.
    std::string StoredJson() {
        return DependencyManager::Resolve<LocalStorage>()->GetString(
            VantaUserDetailsRepository::UserDetailsKey);
    }
    void UseGeoIp(const std::string& base) {
        // The old scope must end first. Without the reset, the assignment would build the new
        // scope on top of the old configuration and end the old scope afterwards.
        geoIp_.reset();
        geoIp_ = std::make_unique<Engine::ScopedHostConfiguration>(
            Engine::HostConfiguration::Current()->With("geoIpBase", base));
        // The resolver reads its address when built.
        DependencyManager::Clear();
        // Clear dropped the earlier registrations too, so the set from the constructor is repeated
        // here; a class added there has to be added here as well.
        Register();
        DependencyManager::Register<CountryResolverService, GeoIpCountryResolverService>();
        DependencyManager::Register<AuthenticationGateway, HttpAuthenticationGateway>();
        DependencyManager::Register<Authenticate>();
    }
    std::string InstallationId() {
        return DependencyManager::Resolve<Utils::UniqueId::UniqueIdProvider>()->Get();
    }

    std::vector<std::int64_t> idUpdates_;
    Reactive::DisposablePtr updates_;
    std::unique_ptr<Engine::ScopedHostConfiguration> geoIp_;
};

TEST_F(AuthenticationTest, TheFirstStartRegistersAGuestPutsItsCountryAndStoresIt) {
    const auto signedIn = SignIn();
    ASSERT_TRUE(signedIn.Completed);
    ASSERT_EQ(signedIn.Values.size(), 1u);
    const auto& registered = signedIn.Values[0];
    // The server's own name shows that the caller gets the account as registered, while the stored
    // copy checked below has a "Racer" name.
    EXPECT_EQ(registered.Username(), "guest" + registered.UserId().ToString());

    const auto journal = Journal();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0]["method"], "POST");
    EXPECT_EQ(journal[0]["path"], "/pelluna/guest");
    EXPECT_EQ(journal[0]["body"],
              R"({"language":"en","user_device":{"device":"ANDROID","installation_id":")" +
                  InstallationId() + "\"}}");
    // No account exists when the guest is requested, so there is no cookie to send; the country
    // request that follows carries the one just received.
    EXPECT_TRUE(Headers(journal[0], {"Cookie"}).empty());
    EXPECT_EQ(journal[1]["method"], "PUT");
    EXPECT_EQ(journal[1]["path"], "/users/" + registered.UserId().ToString());
    EXPECT_EQ(journal[1]["body"], R"({"country":"ES"})");
    EXPECT_EQ(Headers(journal[1], {"Cookie"}),
              (std::vector<std::string>{"Cookie=" + registered.LoginCookie()}));

    const auto server = Accounts()[0];
    EXPECT_EQ(server["country"], "ES");
    // The pattern fixes the member order and allows five digits without a leading zero, as in
    // "Racer10000".
    const std::regex stored(R"(\{"user_id":)" + registered.UserId().ToString() +
                            R"(,"username":"Racer[1-9][0-9]{4}","email":")" +
                            registered.Email().Value() + R"(","login_cookie":null\})");
    EXPECT_TRUE(std::regex_match(StoredJson(), stored)) << StoredJson();
    // The cookie is kept in the secure store only.
    EXPECT_EQ(SecureStore()->Get(VantaUserDetailsRepository::LoginCookieKey).Value(),
              server["cookie"]);
    // The JSON has a null cookie, so this value can come back only if Get joins the secure store's
    // part to it.
    EXPECT_EQ(repository_->Get().Value().LoginCookie(), registered.LoginCookie());
    EXPECT_EQ(idUpdates_, (std::vector<std::int64_t>{registered.UserId().Id()}));
    EXPECT_TRUE(reports_.empty());
}

// An Expires date holds a comma, and a second cookie may follow: neither reaches the login cookie.
TEST_F(AuthenticationTest, AnAnswerWithTwoCookiesKeepsTheLoginCookieAsTheServerGaveIt) {
    Fault({{"method", "POST"}, {"path", "/pelluna/guest"}, {"kind", "two-cookies"}});
    const auto registered = SignIn().Values.at(0);
    const auto server = Accounts()[0];
    EXPECT_EQ(registered.LoginCookie(), server["cookie"]);
    // The last request is the country PUT, so this checks the cookie as it is sent back and not
    // just as it was read.
    EXPECT_EQ(Headers(Journal().back(), {"Cookie"}),
              (std::vector<std::string>{"Cookie=" + registered.LoginCookie()}));
    EXPECT_TRUE(reports_.empty());
}

TEST_F(AuthenticationTest, ALaterStartYieldsTheStoredAccountAndSendsNothing) {
    const auto first = SignIn().Values.at(0);
    // The count is taken after the first sign-in and compared later, so the test holds however
    // many requests that one needed.
    const auto sent = Journal().size();
    const auto second = SignIn();
    ASSERT_EQ(second.Values.size(), 1u);
    EXPECT_EQ(second.Values[0].UserId(), first.UserId());
    // The picked name proves that this account came from storage and not from a new registration.
    EXPECT_TRUE(second.Values[0].Username().starts_with("Racer"));
    EXPECT_EQ(Journal().size(), sent);
}

TEST_F(AuthenticationTest, AFailedCountryStepKeepsTheGuestAndTheRetryOnlyPutsTheCountry) {
    Fault({{"method", "PUT"}, {"path", "/users/*"}, {"kind", "status"}, {"status", 500}});
    const auto failed = SignIn();
    // ReportHttpErrors turns the failure into a report and an empty end, so the stream completes
    // although no account arrives.
    EXPECT_TRUE(failed.Completed);
    EXPECT_TRUE(failed.Values.empty());
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].Type, Errors::ExceptionType::Http);
    EXPECT_TRUE(reports_[0].Popup);
    EXPECT_EQ(HttpStatusOf(reports_[0].Error), 500);
    const auto stored = repository_->Get();
    ASSERT_TRUE(stored.HasValue());

    const auto retried = SignIn();
    ASSERT_EQ(retried.Values.size(), 1u);
    // The retry yields the stored account, picked name included, so the whole record can be
    // compared and not just the id.
    EXPECT_EQ(retried.Values[0], stored.Value());
    EXPECT_EQ(Count("POST", "/pelluna/guest"), 1);
    // One PUT met the fault and one was the retry, while the POST count stays at 1.
    EXPECT_EQ(Count("PUT", "/users/" + stored.Value().UserId().ToString()), 2);
    EXPECT_EQ(Accounts()[0]["country"], "ES");

    // Done: the next start sends nothing.
    const auto sent = Journal().size();
    SignIn();
    EXPECT_EQ(Journal().size(), sent);
    // The retry does not store the account again, so the id was pushed once, at registration.
    EXPECT_EQ(idUpdates_.size(), 1u);
}

// Three lookups follow: one that fails, one that answers without a country, and one that works.
// The container is cleared before each, so the guest and its mark must be found in what was
// stored.
TEST_F(AuthenticationTest, AFailedGeoIpLookupFailsTheStreamAndTheRetryFinishesTheSameGuest) {
    UseGeoIp("https://127.0.0.1:" + std::to_string(host_.Backend().Port()) + "/behavior/error");
    const auto failed = SignIn();
    EXPECT_NE(failed.Error, nullptr);
    // The lookup does not pass through the gateway's error reporting, so its failure reaches the
    // subscriber and leaves no report.
    EXPECT_TRUE(reports_.empty());
    ASSERT_TRUE(repository_->Get().HasValue());
    const auto id = repository_->Get().Value().UserId();

    UseGeoIp("https://127.0.0.1:" + std::to_string(host_.Backend().Port()) +
             "/behavior/no-country");
    const auto noCountry = SignIn();
    ASSERT_NE(noCountry.Error, nullptr);
    EXPECT_THROW(std::rethrow_exception(noCountry.Error), CountryNotResolvedException);

    UseGeoIp("https://127.0.0.1:" + std::to_string(host_.Backend().Port()));
    const auto retried = SignIn();
    ASSERT_EQ(retried.Values.size(), 1u);
    EXPECT_EQ(retried.Values[0].UserId(), id);
    EXPECT_EQ(Count("POST", "/pelluna/guest"), 1);
}

// Each fault breaks registration at another point: the cookie, a member, the JSON, the status or
// the connection. All must look alike to the caller: an empty, completed stream, one report and no
// stored account.
TEST_F(AuthenticationTest, BadRegistrationAnswersAreReportedAndStoreNothing) {
    const nlohmann::json faults[] = {
        {{"kind", "no-set-cookie"}},
        {{"kind", "missing-member"}, {"member", "id"}},
        {{"kind", "wrong-kind"}, {"member", "id"}},
        {{"kind", "not-json"}},
        {{"kind", "status"}, {"status", 500}},
        {{"kind", "drop"}, {"times", 5}},
    };
    // The loop takes a copy because the method and path shared by all cases are added to it.
    for (auto fault : faults) {
        reports_.clear();
        fault["method"] = "POST";
        fault["path"] = "/pelluna/guest";
        Fault(fault);
        const auto signedIn = SignIn();
        EXPECT_TRUE(signedIn.Completed) << fault.dump();
        EXPECT_TRUE(signedIn.Values.empty()) << fault.dump();
        ASSERT_EQ(reports_.size(), 1u) << fault.dump();
        EXPECT_EQ(reports_[0].Type, Errors::ExceptionType::Http);
        EXPECT_FALSE(repository_->Get().HasValue()) << fault.dump();
    }
    // A PUT here would mean that the country step had started without a registered guest.
    for (const auto& entry : Journal()) EXPECT_EQ(entry["method"], "POST");
    EXPECT_TRUE(idUpdates_.empty());
}

TEST_F(AuthenticationTest, TheUserNameGoesToTheProfileWithTheDevice) {
    const auto account = SignIn().Values.at(0);
    const auto gateway = DependencyManager::Resolve<AuthenticationGateway>();
    EXPECT_TRUE(RunToEnd(host_, gateway->UpdateUsername("Speedy", account.UserId())).Completed);
    const auto last = Journal().back();
    EXPECT_EQ(last["body"],
              R"({"username":"Speedy","user_device":{"device":"ANDROID","installation_id":")" +
                  InstallationId() + "\"}}");
    EXPECT_EQ(Accounts()[0]["username"], "Speedy");

    Fault({{"method", "PUT"}, {"path", "/users/*"}, {"kind", "status"}, {"status", 500}});
    // UpdateUsername has no reporting step, so the 500 arrives as the stream's error and no report
    // is made, unlike the country PUT.
    EXPECT_EQ(HttpStatusOf(RunToEnd(host_, gateway->UpdateUsername("X", account.UserId())).Error),
              500);
    EXPECT_TRUE(reports_.empty());
}

TEST_F(AuthenticationTest, TheRepositoryPushesOnlyNewIdsAndClearsBothStores) {
    const UserDetails first(UserId(5), "Racer10001", Functional::Maybe::Nothing, "sid=a");
    repository_->Set(first);
    // The same id with a new name and cookie replaces the record but pushes nothing; id 6 below
    // does, so the ids 5, 5, 6 give the updates 5, 6.
    repository_->Set(UserDetails(UserId(5), "Renamed", Functional::Maybe::Nothing, "sid=b"));
    EXPECT_EQ(repository_->Get().Value().Username(), "Renamed");
    EXPECT_EQ(StoredJson(),
              R"({"user_id":5,"username":"Renamed","email":null,"login_cookie":null})");
    repository_->Set(UserDetails(UserId(6), "Other", Functional::Maybe::Nothing, "sid=c"));
    EXPECT_EQ(idUpdates_, (std::vector<std::int64_t>{5, 6}));
    EXPECT_EQ(repository_->GetUser().Value().DisplayName(), "Other");
    EXPECT_EQ(repository_->GetId().Value(), UserId(6));

    repository_->Clear();
    EXPECT_FALSE(repository_->Get().HasValue());
    EXPECT_FALSE(SecureStore()->Get(VantaUserDetailsRepository::LoginCookieKey).HasValue());
    EXPECT_EQ(idUpdates_.size(), 2u);

    // An account stored with its cookie in the clear is still read.
    DependencyManager::Resolve<LocalStorage>()->SetString(
        VantaUserDetailsRepository::UserDetailsKey,
        R"({"user_id":9,"username":null,"email":"e","login_cookie":"sid=old"})");
    // A null user name is read as an empty one, and the cookie is taken from the JSON because
    // Clear emptied the secure store.
    EXPECT_EQ(repository_->Get().Value(),
              UserDetails(UserId(9), "", Functional::Maybe::ToMaybe(std::string("e")), "sid=old"));

    DependencyManager::Resolve<LocalStorage>()->SetString(
        VantaUserDetailsRepository::UserDetailsKey, "{not json");
    EXPECT_THROW(repository_->Get(), System::FormatException);
    // Set must work over text that Get cannot parse, so a broken record can still be replaced.
    repository_->Set(first);
    EXPECT_EQ(repository_->Get().Value(), first);
}

// With the container cleared and just LocalStorage put back, this also shows what Initialize
// itself needs from it.
TEST_F(AuthenticationTest, TheModuleRegistersOneRepositoryUnderThreeKeys) {
    DependencyManager::Clear();
    DependencyManager::Register<LocalStorage, VantaLocalStorage>();
    AuthenticationModule().Initialize();
    const auto repository = DependencyManager::Resolve<UserDetailsRepository>();
    // The casts bring both pointers to the same base type, so equality means one object and not
    // two equal ones.
    EXPECT_EQ(std::static_pointer_cast<UserIdProvider>(repository),
              DependencyManager::Resolve<UserIdProvider>());
    EXPECT_EQ(std::static_pointer_cast<UserProvider>(repository),
              DependencyManager::Resolve<UserProvider>());
    EXPECT_NE(DependencyManager::Resolve<CountryResolverService>(), nullptr);
    EXPECT_NE(DependencyManager::Resolve<Utils::UniqueId::UniqueIdProvider>(), nullptr);
}

TEST(AuthenticationNamesTest, PickedNamesRunFromRacer10000ToRacer99998) {
    // 0.99999 reaches offset 89998 without the clamp and 1.0 reaches it through the clamp, so the
    // last two cases share a name.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "Racer10000"}, {0.5f, "Racer54999"}, {0.99999f, "Racer99998"}, {1.0f, "Racer99998"}};
    for (const auto& [value, name] : cases) {
        Engine::ScopedRandomSource random(std::make_shared<FixedRandom>(value));
        EXPECT_EQ(Authenticate::PickUsername(), name) << value;
    }
}

TEST(AuthenticationNamesTest, TheLoginCookieIsTheSetCookieUpToItsFirstSemicolon) {
    // Without a semicolon the whole text is kept; with one in first place, as in ";x", nothing is
    // left.
    const std::pair<const char*, const char*> cases[] = {
        {"sid=abc; Path=/; HttpOnly", "sid=abc"}, {"sid=abc", "sid=abc"}, {"", ""}, {";x", ""}};
    for (const auto& [header, cookie] : cases) EXPECT_EQ(CookieOf(header), cookie) << header;
}

}  // namespace
}  // namespace Norvale::Application::Testing

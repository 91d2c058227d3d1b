/*
 * Runs both HTTP gateways against a test server and reads back, from the server's journal, what
 * was sent and in which order. Most cases follow the product-line path: a first send, a 403, one
 * shared login, then a resend with the cookie that the login stored. Faults and expired cookies
 * are set up before the request they should hit, and the counts in a test add up over its whole
 * run. The last tests need no server: they check the status operators, the redaction of
 * installation ids in log lines, and where endpoint values come from.
 */
#include "app/auth/RegisterGuestResponseDTO.h"
#include "app/shared/gateways/ErrorCatcher.h"
#include "testing/GatewayTestSupport.h"

#include <gtest/gtest.h>

namespace Norvale::Application::Testing {
namespace {

using Web::Client::HttpWebResponse;

// Gtest builds a new fixture for each test, so registration runs before each body, and a test
// starts without a stored account until it calls StoredGuest().
class GatewaysTest : public GatewayTestFixture {
  protected:
    GatewaysTest() { Register(); }

    std::shared_ptr<HttpHalvorsteadApiGateway> ProductLine() {
        return DependencyManager::Resolve<HttpHalvorsteadApiGateway>();
    }
    std::string CountryBody() const { return R"({"country":"AR"})"; }
    // The account's own path. Tests without an account use a literal id instead, and the server
    // answers those with 403.
    std::string UserPath(const UserDetails& account) const {
        return "/users/" + account.UserId().ToString();
    }
};

TEST_F(GatewaysTest, GameBackEndRequestsCarryTagVersionAndCookieInOrderAndAreNotSent) {
    const auto gateway = DependencyManager::Resolve<HttpKestrundApiGateway>();
    // Built while no account is stored. This gateway reads the cookie while building, so this
    // request stays without one whatever is stored later.
    const auto unsent = gateway->Get("/user/config");
    // Gives a request sent by mistake time to reach the journal; without the wait the empty check
    // could pass too early.
    host_.RunFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(unsent->GetAbsUrl(),
              "https://" + Engine::HostSettings::Get(Engine::HostSettings::GameBackendHost) +
                  "/user/config");

    ASSERT_TRUE(RunToEnd(host_, unsent->Send()).Completed);
    const auto account = StoredGuest();
    // A new Get is needed here: only a request built after the sign-up picks up the cookie.
    ASSERT_TRUE(RunToEnd(host_, gateway->Get("/user/config")->Send()).Completed);

    const auto journal = Journal();
    ASSERT_EQ(journal.size(), 3u);  // guest sign-up in between
    const std::vector<std::string> names{"tag", "X-Accept-Version", "Cookie"};
    // Two entries for three names: the absent Cookie is left out of the list rather than shown as
    // empty.
    EXPECT_EQ(Headers(journal[0], names),
              (std::vector<std::string>{"tag=TEST_TAG", "X-Accept-Version=2"}));
    EXPECT_EQ(Headers(journal[2], names),
              (std::vector<std::string>{"tag=TEST_TAG", "X-Accept-Version=2",
                                        "Cookie=" + account.LoginCookie()}));
    EXPECT_EQ(gateway->Post("/cars/dailybonus")->GetMethod(),
              Web::Client::Methods::HttpMethod::Post);
}

TEST_F(GatewaysTest, ProductLineRequestsCarryOnlyTheCookieOfTheStoredAccount) {
    // With no account the re-login yields at once, so this call leaves two refused PUTs in the
    // journal before the sign-up. That is why the later request is read with back() and not by a
    // fixed index.
    EXPECT_EQ(HttpStatusOf(RunToEnd(host_, ProductLine()->Put("/users/1", CountryBody())).Error),
              403);
    const auto account = StoredGuest();
    const auto done = RunToEnd(host_, ProductLine()->Put(UserPath(account), CountryBody()));
    ASSERT_TRUE(done.Completed);
    ASSERT_EQ(done.Values.size(), 1u);

    const auto journal = Journal();
    const std::vector<std::string> names{"tag", "X-Accept-Version", "Cookie"};
    EXPECT_TRUE(Headers(journal[0], names).empty());
    const auto& last = journal.back();
    EXPECT_EQ(last["method"], "PUT");
    EXPECT_EQ(last["path"], UserPath(account));
    EXPECT_EQ(last["body"], CountryBody());
    EXPECT_EQ(Headers(last, names), (std::vector<std::string>{"Cookie=" + account.LoginCookie()}));
    EXPECT_EQ(Accounts()[0]["country"], "AR");
}

// The journal holds four requests in order: 0 the guest sign-up, 1 the PUT refused for its old
// cookie, 2 the login, 3 the resend.
TEST_F(GatewaysTest, AStaleCookieLogsInOnceAndResendsWithTheRefreshedCookie) {
    const auto account = StoredGuest();
    Control("POST", "expire");
    const auto done = RunToEnd(host_, ProductLine()->Put(UserPath(account), CountryBody()));
    ASSERT_TRUE(done.Completed) << HttpStatusOf(done.Error);

    const auto journal = Journal();
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[2]["path"], "/login");
    const auto installationId =
        DependencyManager::Resolve<Utils::UniqueId::UniqueIdProvider>()->Get();
    // Compared as exact text, so the order of the members and the absence of spaces count too.
    EXPECT_EQ(journal[2]["body"], R"({"guest":true,"email":")" + account.Email().Value() +
                                      R"(","user_device":{"device":"ANDROID","installation_id":")" +
                                      installationId + "\"}}");
    const auto stored = repository_->Get().Value();
    // Checked first that the cookie changed at all; the comparison with the resend's header below
    // would otherwise also hold for the old cookie.
    EXPECT_NE(stored.LoginCookie(), account.LoginCookie());
    EXPECT_EQ(stored.LoginCookie(), Accounts()[0]["cookie"]);
    // The resend: same method, path and body, with the refreshed cookie.
    EXPECT_EQ(journal[3]["method"], "PUT");
    EXPECT_EQ(journal[3]["body"], CountryBody());
    EXPECT_EQ(Headers(journal[3], {"Cookie"}),
              (std::vector<std::string>{"Cookie=" + stored.LoginCookie()}));
    // The server's user name replaces the one picked at sign-up.
    EXPECT_EQ(stored.Username(), "guest" + account.UserId().ToString());
}

// Three requests are each refused once and sent again once, which makes 3 x 2 = 6 PUTs around a
// single login.
TEST_F(GatewaysTest, RequestsRefusedTogetherShareOneLoginAndAreAllSentAgain) {
    const auto account = StoredGuest();
    Control("POST", "expire");
    // The login answers late, so every refusal arrives while it runs.
    Fault({{"method", "POST"}, {"path", "/login"}, {"kind", "slow"}, {"delayMs", 300}});
    // Shared with the callbacks, which hold their own reference. Each stream adds one entry when
    // it ends: the status of its error, or 200 to stand for completion.
    auto outcomes = std::make_shared<std::vector<int>>();
    std::vector<Reactive::DisposablePtr> subscriptions;
    for (int i = 0; i < 3; ++i) {
        subscriptions.push_back(ProductLine()
                                    ->Put(UserPath(account), CountryBody())
                                    .Subscribe([](const HttpWebResponse&) {},
                                               [outcomes](std::exception_ptr error) {
                                                   outcomes->push_back(HttpStatusOf(error));
                                               },
                                               [outcomes] { outcomes->push_back(200); }));
    }
    // Waits for all three streams to end; counting earlier could miss resends that are still
    // running.
    ASSERT_TRUE(host_.RunUntil([&] { return outcomes->size() == 3; }));
    EXPECT_EQ(*outcomes, (std::vector<int>{200, 200, 200}));
    EXPECT_EQ(Count("POST", "/login"), 1);
    EXPECT_EQ(Count("PUT", UserPath(account)), 6);

    // The next refusal gets a re-login of its own.
    Control("POST", "expire");
    // The count of logins goes from 1 to 2, so a finished re-login is not reused for a later
    // refusal.
    EXPECT_TRUE(RunToEnd(host_, ProductLine()->Put(UserPath(account), CountryBody())).Completed);
    EXPECT_EQ(Count("POST", "/login"), 2);
}

// Only 403 starts the login path. 401 is in the list because it also speaks of authorization and
// must still go straight to the caller.
TEST_F(GatewaysTest, FailuresOtherThanARefusalReachTheCallerAfterOneSend) {
    const auto account = StoredGuest();
    for (const int status : {500, 401, 404}) {
        Fault({{"method", "PUT"}, {"path", "/users/*"}, {"kind", "status"}, {"status", status}});
        // Earlier rounds stay in the journal, so each round compares with the count taken just
        // before it: one more PUT means no resend.
        const int sent = Count("PUT", UserPath(account));
        const auto done = RunToEnd(host_, ProductLine()->Put(UserPath(account), CountryBody()));
        EXPECT_EQ(HttpStatusOf(done.Error), status);
        EXPECT_EQ(Count("PUT", UserPath(account)), sent + 1);
    }
    // The client may retry a dropped reused connection once by itself; the failure still ends
    // the request.
    Fault({{"method", "PUT"}, {"path", "/users/*"}, {"kind", "drop"}, {"times", 5}});
    const auto dropped = RunToEnd(host_, ProductLine()->Put(UserPath(account), CountryBody()));
    EXPECT_THROW(std::rethrow_exception(dropped.Error), Web::Client::Error::NetworkException);
    // Covers the three statuses and the dropped connection together, since the count runs from the
    // start of the test.
    EXPECT_EQ(Count("POST", "/login"), 0);
}

// The fault lasts for two answers, the first send and the resend. The resend runs outside the 403
// handler, so its refusal ends the stream instead of starting a second login.
TEST_F(GatewaysTest, ARefusalOfTheResendFailsWithThatRefusal) {
    const auto account = StoredGuest();
    Fault({{"method", "PUT"},
           {"path", "/users/*"},
           {"kind", "status"},
           {"status", 403},
           {"times", 2}});
    const auto done = RunToEnd(host_, ProductLine()->Put(UserPath(account), CountryBody()));
    EXPECT_EQ(HttpStatusOf(done.Error), 403);
    EXPECT_EQ(Count("PUT", UserPath(account)), 2);
    EXPECT_EQ(Count("POST", "/login"), 1);
}

// Three rounds with the same expired cookie: the login first answers 500, then answers without a
// cookie, then succeeds. Each round logs in anew, which gives the final count of 3, so a failed
// login must not be kept as the shared result.
TEST_F(GatewaysTest, AFailedLoginFailsTheRequestAndTheNextRefusalLogsInAgain) {
    const auto account = StoredGuest();
    Control("POST", "expire");
    Fault({{"method", "POST"}, {"path", "/login"}, {"kind", "status"}, {"status", 500}});
    auto done = RunToEnd(host_, ProductLine()->Put(UserPath(account), CountryBody()));
    EXPECT_EQ(HttpStatusOf(done.Error), 500);
    // Still 1: the resend hangs on the value of the re-login, and a failed login gives none.
    EXPECT_EQ(Count("PUT", UserPath(account)), 1);

    Fault({{"method", "POST"}, {"path", "/login"}, {"kind", "no-set-cookie"}});
    done = RunToEnd(host_, ProductLine()->Put(UserPath(account), CountryBody()));
    EXPECT_THROW(std::rethrow_exception(done.Error), LoginCookieNotFoundException);
    // A login answer without a cookie must leave the stored account as it was; the next round
    // relies on that account to log in.
    EXPECT_EQ(repository_->Get().Value().LoginCookie(), account.LoginCookie());

    done = RunToEnd(host_, ProductLine()->Put(UserPath(account), CountryBody()));
    EXPECT_TRUE(done.Completed);
    EXPECT_EQ(Count("POST", "/login"), 3);
}

// The re-login has nothing to refresh and yields at once, so each attempt costs two PUTs: 2 in
// total after the first, 4 after the second.
TEST_F(GatewaysTest, WithoutAnAccountARefusalIsSentOnceMoreWithoutLoggingIn) {
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const auto done = RunToEnd(host_, ProductLine()->Put("/users/7", CountryBody()));
        EXPECT_EQ(HttpStatusOf(done.Error), 403);
        EXPECT_EQ(Count("PUT", "/users/7"), 2 * attempt);
    }
    EXPECT_EQ(Count("POST", "/login"), 0);
}

// The account is read when the stream is subscribed, before anything is sent. So the call itself
// returns normally, the parse failure arrives as the stream's error, and the journal stays empty.
TEST_F(GatewaysTest, AnUnreadableStoredAccountFailsTheStreamAndSendsNothing) {
    DependencyManager::Resolve<LocalStorage>()->SetString(
        VantaUserDetailsRepository::UserDetailsKey, "{broken");
    // Declared outside the assertion because the macro wraps its statement in a scope of its own;
    // Never is only a placeholder until the assignment.
    Reactive::Observable<HttpWebResponse> put = Reactive::Never<HttpWebResponse>();
    ASSERT_NO_THROW(put = ProductLine()->Put("/users/1", CountryBody()));
    EXPECT_THROW(std::rethrow_exception(RunToEnd(host_, put).Error), System::FormatException);
    EXPECT_TRUE(Journal().empty());
}

TEST(ErrorCatcherTest, OnlyTheExactStatusIsCaught) {
    using Web::Client::Error::HttpWebResponseError;
    // The error carries nothing but its status, the one thing the operators match on.
    const auto failing = [](int status) {
        return Reactive::Throw<int>(std::make_exception_ptr(HttpWebResponseError(
            status, Functional::Maybe::Nothing, Functional::Maybe::Nothing, nullptr)));
    };
    const auto caught = [](const HttpWebResponseError& error) {
        return Reactive::Return(error.StatusCode());
    };
    // Pairs of the failing status and the value expected from the handler, where 0 means not
    // caught. For 403 the value is 403 and no error arrives; for 404 the value stays 0 and the
    // error arrives with 404. 4000 must not pass as a relative of 403.
    const std::pair<int, int> cases[] = {{403, 403}, {404, 0}, {4000, 0}, {500, 0}};
    for (const auto& [status, expected] : cases) {
        int value = 0;
        int failedWith = 0;
        (failing(status) | ErrorCatcher::CatchHttpError(403, caught))
            .Subscribe([&](int v) { value = v; },
                       [&](std::exception_ptr error) { failedWith = HttpStatusOf(error); });
        EXPECT_EQ(value, expected) << status;
        EXPECT_EQ(failedWith, expected == 0 ? status : 0) << status;
    }
    int mapped = 0;
    (failing(403) |
     ErrorCatcher::RethrowHttpError(
         403,
         [](const HttpWebResponseError&) { return System::InvalidOperationException("expired"); }))
        .Subscribe([](int) {},
                   [&](std::exception_ptr error) {
                       // The error arrives as an exception_ptr, so its type can only be checked by
                       // throwing it again.
                       try {
                           std::rethrow_exception(error);
                       } catch (const System::InvalidOperationException&) {
                           mapped = 1;
                       }
                   });
    EXPECT_EQ(mapped, 1);
}

TEST(WebClientLoggerTest, InstallationIdsAreRedactedWhereverALineShowsThem) {
    // Pairs of a line and its redacted form. The escaped quote in the second case must not end the
    // value early, or the tail of the id would stay visible. A null has nothing to hide, bare text
    // without quotes is no member, and an unterminated value is masked to the end of the line and
    // given a closing quote.
    const std::pair<const char*, const char*> cases[] = {
        {R"(Payload | {"user_device":{"device":"ANDROID","installation_id":"abc123"}})",
         R"(Payload | {"user_device":{"device":"ANDROID","installation_id":"<redacted>"}})"},
        {R"({"installation_id" : "a\"b", "x":1, "installation_id":"c"})",
         R"({"installation_id" : "<redacted>", "x":1, "installation_id":"<redacted>"})"},
        {R"({"installation_id":null})", R"({"installation_id":null})"},
        {"installation_id without quotes", "installation_id without quotes"},
        {R"({"installation_id":"unterminated)", R"({"installation_id":"<redacted>")"},
    };
    for (const auto& [line, expected] : cases) {
        std::vector<std::string> values;
        EXPECT_EQ(WebClientLogger::Redacted(line, values), expected);
    }
}

// One logger handles all the lines, because it has to remember the id from the payload to find it
// in a later answer that shows it without its member name.
TEST(WebClientLoggerTest, AnIdOnceSentIsRedactedFromLaterLinesThatEchoItBare) {
    constexpr const char* id = "7f3c2a9e-5b1d-4e8f-a6c0-123456789abc";
    WebClientLogger logger;
    // The elements of a braced list are evaluated from left to right, so the logger sees the
    // payload with the id before the answer that echoes it.
    const std::vector<std::string> lines = {
        logger.Redact(std::string(R"(Payload | {"installation_id":")") + id + R"("})"),
        logger.Redact(std::string("Response: 400\nBody: unknown device ") + id),
        logger.Redact(R"(Payload | {"installation_id":"short"} short)")};
    for (const auto& line : lines) EXPECT_EQ(line.find(id), std::string::npos) << line;
    EXPECT_NE(lines[1].find("unknown device <redacted>"), std::string::npos) << lines[1];
    // A short value is masked as a member but not hunted elsewhere.
    EXPECT_NE(lines[2].find(R"("<redacted>"} short)"), std::string::npos) << lines[2];
}

// The getters and GetEndpoint read different sources: the getters give the host configuration,
// GetEndpoint the stored value under its key, or the fallback when there is none.
TEST(ServerEndpointsTest, GettersGiveTheHostSettingsAndNotTheStoredOverrides) {
    // Declared first so that it is destroyed last, after the preferences whose database file lies
    // in it.
    Norvale::Testing::TemporaryDirectory directory("endpoints");
    Engine::ScopedPreferences preferences(
        std::make_shared<Host::SqlitePreferences>(directory.Path() / "p.db"));
    Engine::ScopedHostConfiguration configuration(
        Engine::HostConfiguration({{"gameBackendHost", "kb.test:1"},
                                   {"socketHost", "socket.test:2"},
                                   {"productLineApiBase", "pl.test:3/api"},
                                   {"platformApiBase", "https://platform.test"}}));
    const auto storage = std::make_shared<VantaLocalStorage>();
    ServerEndpoints endpoints(storage);
    // Written after `endpoints` was built, so the stored value found below must be read at the
    // call and not in the constructor.
    storage->SetString(ServerEndpoints::KestrundEndpointKey, "other");
    storage->SetString(ServerEndpoints::KestrundSocketEndpointKey, "other-socket");
    storage->SetString(ServerEndpoints::HalvorsteadEndpointKey, "other-pl");
    EXPECT_EQ(endpoints.GetKestrundEndpoint(), "kb.test:1");
    EXPECT_EQ(endpoints.GetKestrundSocketEndpoint(), "socket.test:2");
    EXPECT_EQ(endpoints.GetHalvorsteadEndpoint(), "pl.test:3/api");
    EXPECT_EQ(endpoints.GetPlatformEndpoint(), "https://platform.test");
    EXPECT_EQ(endpoints.GetEndpoint("System/HalvorsteadEndpoint", "x"), "other-pl");
    EXPECT_EQ(endpoints.GetEndpoint("System/Missing", "fallback"), "fallback");
}

}  // namespace
}  // namespace Norvale::Application::Testing

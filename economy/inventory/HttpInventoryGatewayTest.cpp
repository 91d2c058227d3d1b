/*
 * Runs the HTTP gateway against the test back-end and checks three things: what was sent, what the
 * stream gave and what reached reports_. A test usually stores a guest account, sets the
 * back-end's answer or a fault through a control request, and lets RunToEnd collect the values and
 * the completion. The last test goes through InventoryModule instead, to check the registrations
 * and a read that joins the server's items with the local ones.
 */
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/storage/VantaUserLocalStorage.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "economy/inventory/Core/Actions/GetInventory.h"
#include "economy/inventory/Core/Services/CoinsRewardsService.h"
#include "economy/inventory/Infrastructure/HttpInventoryGateway.h"
#include "economy/inventory/InventoryModule.h"
#include "testing/GatewayTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Norvale::Features::Inventory {
namespace {

using Application::DependencyManager;
using Application::Testing::RunToEnd;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Writes the items as "item=amount" in iteration order, so one ElementsAre checks names, amounts,
// order and the absence of further items.
std::vector<std::string> Entries(const Core::Domain::InventoryItems& items) {
    std::vector<std::string> entries;
    for (const auto& [item, amount] : items) entries.push_back(item + "=" + std::to_string(amount));
    return entries;
}

class HttpInventoryGatewayTest : public Application::Testing::GatewayTestFixture {
  protected:
    HttpInventoryGatewayTest() {
        Register();
        // The module resolves the event bus while it initializes, and its local repository is
        // built on UserLocalStorage, so both must be registered before a test body runs.
        DependencyManager::Register<Application::ApplicationEventBus,
                                    Application::VantaApplicationEventBus>();
        DependencyManager::Register<Application::UserLocalStorage,
                                    Application::VantaUserLocalStorage>();
    }

    // Builds a new gateway from the registered services on each call, so these tests do not depend
    // on the module's own registrations.
    std::shared_ptr<Infrastructure::HttpInventoryGateway> Gateway() {
        return std::make_shared<Infrastructure::HttpInventoryGateway>(
            DependencyManager::Resolve<Application::HttpHalvorsteadApiGateway>(),
            DependencyManager::Resolve<Application::UserIdProvider>(),
            DependencyManager::Resolve<Application::Errors::ErrorReporter>());
    }
    // Sets what the back-end answers for this account. A "body" member holds raw text, which lets
    // a test send a body that the gateway must refuse.
    void Answer(const Application::UserDetails& account, const nlohmann::json& body) {
        Control("POST", "inventory/" + account.UserId().ToString(), body);
    }
    std::string InventoryPath(const Application::UserDetails& account) const {
        return "/users/" + account.UserId().ToString() + "/inventory";
    }
};

TEST_F(HttpInventoryGatewayTest, TheServersBoostersArriveWithTheCookie) {
    const auto account = StoredGuest();
    Answer(account, {{"right_answers", 5}});
    // The answer of 5 differs from the 3 that other tests read without setting one, so the value
    // must come from this answer.
    const auto read = RunToEnd(host_, Gateway()->Get());
    ASSERT_TRUE(read.Completed);
    ASSERT_THAT(read.Values, SizeIs(1));
    EXPECT_THAT(Entries(read.Values[0]), ElementsAre("right_answers=5"));
    EXPECT_EQ(Headers(Journal().back(), {"Cookie"}),
              (std::vector<std::string>{"Cookie=" + account.LoginCookie()}));
    EXPECT_THAT(reports_, IsEmpty());
}

TEST_F(HttpInventoryGatewayTest, AStaleCookieLogsInAgainAndTheReadSucceeds) {
    const auto account = StoredGuest();
    Control("POST", "expire");
    const auto read = RunToEnd(host_, Gateway()->GetUserInventory());
    ASSERT_THAT(read.Values, SizeIs(1));
    EXPECT_EQ(read.Values[0].GetAmountFor("right_answers"), 3);
    // One GET is refused for the expired cookie and one is repeated after the new login. The
    // refusal is part of a read that succeeds, so it must not be reported.
    EXPECT_EQ(Count("GET", InventoryPath(account)), 2);
    EXPECT_THAT(reports_, IsEmpty());
}

TEST_F(HttpInventoryGatewayTest, AMissingMemberReadsAsZero) {
    const auto account = StoredGuest();
    // The raw body is an object without "right_answers". The count keeps its default of 0 and the
    // entry is still added, so the result is one item and not an empty inventory.
    Answer(account, {{"body", "{}"}});
    const auto read = RunToEnd(host_, Gateway()->Get());
    ASSERT_THAT(read.Values, SizeIs(1));
    EXPECT_THAT(Entries(read.Values[0]), ElementsAre("right_answers=0"));
}

TEST_F(HttpInventoryGatewayTest, EachBadAnswerIsReportedOnceWithThePopupAndEndsQuietly) {
    const auto account = StoredGuest();
    // The first three cases carry a fault for the back-end. The last three have an empty object
    // here and get their bad body inside the loop, chosen by name.
    const std::vector<std::pair<std::string, nlohmann::json>> answers{
        {"server error",
         {{"method", "GET"}, {"path", "/users/*"}, {"kind", "status"}, {"status", 500}}},
        {"not JSON", {{"method", "GET"}, {"path", "/users/*"}, {"kind", "not-json"}}},
        // Cut off at the gateway's own limit, far below the client's.
        {"a 15 MB array",
         {{"method", "GET"}, {"path", "/users/*"}, {"kind", "huge"}, {"bytes", 15'000'000}}},
        {"a text", nlohmann::json::object()},
        {"beyond 64 bits", nlohmann::json::object()},
        {"a text member", nlohmann::json::object()},
    };
    for (const auto& [name, fault] : answers) {
        SCOPED_TRACE(name);
        // Cleared for each case, so that the single report expected below belongs to this answer
        // alone.
        reports_.clear();
        // These three bodies are well-formed JSON that ReadBody must still refuse: a root that is
        // not an object, 18446744073709551616, which is 2^64 and so one more than an unsigned
        // 64-bit integer can hold, and a text in place of the count.
        if (name == "a text") Answer(account, {{"body", R"("three")"}});
        if (name == "beyond 64 bits")
            Answer(account, {{"body", R"({"right_answers":18446744073709551616})"}});
        if (name == "a text member") Answer(account, {{"body", R"({"right_answers":"three"})"}});
        if (!fault.empty()) Fault(fault);
        const auto read = RunToEnd(host_, Gateway()->Get());
        // The stream completes rather than fails: the error goes to the reporter and does not
        // reach the subscriber.
        EXPECT_TRUE(read.Completed);
        EXPECT_THAT(read.Values, IsEmpty());
        ASSERT_THAT(reports_, SizeIs(1));
        EXPECT_EQ(reports_[0].Type, Application::Errors::ExceptionType::Http);
        EXPECT_TRUE(reports_[0].Popup);
    }
}

TEST_F(HttpInventoryGatewayTest, WithoutAnAccountTheReadIsReportedAndNothingIsSent) {
    // The account is required before the request is made, so the missing one takes the same
    // reporting path while the journal stays empty.
    const auto read = RunToEnd(host_, Gateway()->Get());
    EXPECT_THAT(read.Values, IsEmpty());
    EXPECT_THAT(reports_, SizeIs(1));
    EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(HttpInventoryGatewayTest, TheModuleSharesOneInstancePerRoleAndPaysRaces) {
    InventoryModule().Initialize();
    using namespace Core::Actions;
    EXPECT_EQ(std::static_pointer_cast<void>(DependencyManager::Resolve<DepositCoins>()).get(),
              dynamic_cast<void*>(DependencyManager::Resolve<ConsultCoins>().get()));
    EXPECT_EQ(DependencyManager::Resolve<Application::UserInventoryProvider>(),
              std::static_pointer_cast<Application::UserInventoryProvider>(
                  DependencyManager::Resolve<GetInventory>()));
    // dynamic_cast to void* gives the address of the whole object, so pointers to two of its
    // interfaces can be compared for identity.
    EXPECT_EQ(dynamic_cast<void*>(DependencyManager::Resolve<RefreshInventory>().get()),
              dynamic_cast<void*>(
                  DependencyManager::Resolve<Core::Services::UserInventoryService>().get()));
    DependencyManager::Resolve<ConsumeCoins>();

    // The account may be stored after Initialize because the gateway and the local repository ask
    // for the user when they read, not when they are built.
    StoredGuest();
    // The provider's stream stays open for later pushes, so Take(1) gives RunToEnd an end to
    // reach.
    const auto inventory = RunToEnd(
        host_,
        DependencyManager::Resolve<Application::UserInventoryProvider>()->GetUserInventory().Take(
            1));
    ASSERT_THAT(inventory.Values, SizeIs(1));
    EXPECT_EQ(inventory.Values[0].GetAmountFor("coin"), 100);
    EXPECT_EQ(inventory.Values[0].GetAmountFor("right_answers"), 3);
}

}  // namespace
}  // namespace Norvale::Features::Inventory

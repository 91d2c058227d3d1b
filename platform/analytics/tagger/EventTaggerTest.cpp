/*
 * Checks the fan-out from construction to delivery, together with its rules, user listeners and
 * the loading of the configuration text. Adapters write every call into one journal, so a test
 * proves both the content and the order of deliveries by comparing a list of texts. Building a
 * tagger writes entries too, which is why many tests call Take() to drop them before the step they
 * examine. The threading test counts calls instead, and the configuration tests put an in-memory
 * store in place of the resources.
 */
#include "platform/analytics/tagger/EventTagger.h"
#include "platform/analytics/tagger/LoadAnalyticsConfig.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Norvale::Analytics {
namespace {

using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;
using Journal = std::vector<std::string>;

// An adapter that writes what reaches it into the fixture's journal as "<name> <what>", and can
// be told to fail its events.
class JournalingTagger final : public IAnalyticsTagger,
                               public ITagEvent,
                               public IRevenueEvent,
                               public IUserUpdateEvent,
                               public std::enable_shared_from_this<JournalingTagger> {
  public:
    // The Id is separate from the name so that two adapters can share one rule list and still be
    // told apart in the journal.
    JournalingTagger(Journal& journal, std::string name, std::string id)
        : journal_(journal), name_(std::move(name)), id_(std::move(id)) {}

    std::string Id() const override { return id_; }
    void SetUserAnalyticsPropertyKeys(std::shared_ptr<const IUserPropertyKeys> keys) override {
        journal_.push_back(name_ + " keys");
        keys_ = std::move(keys);
    }
    // shared_from_this needs an object already owned by a shared_ptr, or it throws
    // std::bad_weak_ptr; the fixture's Adapter() takes care of that. The adapter registers in all
    // three roles, and the token for the user listener is dropped because no test removes it.
    void AddEventProvider(IEventProvider& provider) override {
        journal_.push_back(name_ + " provider");
        auto self = shared_from_this();
        provider.RegisterRevenueTagger(self);
        provider.RegisterTagger(self);
        // Capturing self keeps the adapter alive for as long as the listener exists.
        provider.OnUserInfoUpdate([self](UserInfo& info) { self->UpdateUserInfo(info); });
    }
    // The entry is written before the failure is thrown, so a failing adapter still shows that it
    // was reached. The log is appended only when there are properties: "a x" without any, "a x
    // Key: pack - Value: gold\n" with one.
    void TagEvent(const std::string& eventKey, const Properties& properties) override {
        journal_.push_back(name_ + " " + eventKey +
                           (properties.Count() ? " " + properties.GetLog() : ""));
        // Only the address is kept, for comparing which object arrived. It may dangle once the
        // call has returned, so tests must not read through it.
        lastProperties = &properties;
        if (failEvents) throw std::runtime_error(name_ + " failed");
    }
    void RevenueTagEvent(const RevenueProperties& revenue) override {
        journal_.push_back(name_ + " revenue " + revenue.ProductId);
        lastRevenue = &revenue;
    }
    void UpdateUserInfo(UserInfo& info) override {
        journal_.push_back(name_ + " user " + info.Id());
        lastUserInfo = &info;
    }

    // Affects TagEvent alone; revenue events and user updates still succeed.
    bool failEvents = false;
    const Properties* lastProperties = nullptr;
    const RevenueProperties* lastRevenue = nullptr;
    const UserInfo* lastUserInfo = nullptr;
    std::shared_ptr<const IUserPropertyKeys> keys_;

  private:
    // One journal shared by all adapters of a test is what makes the order between adapters
    // visible.
    Journal& journal_;
    std::string name_;
    std::string id_;
};

class EventTaggerTest : public testing::Test {
  protected:
    // Without an id the name serves as Id, which gives each adapter its own rules.
    std::shared_ptr<JournalingTagger> Adapter(const std::string& name, std::string id = {}) {
        return std::make_shared<JournalingTagger>(journal, name, id.empty() ? name : id);
    }
    // The journal from here on.
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
};

// Adapter a finishes both steps before b begins, so an adapter has its keys by the time it
// registers.
TEST_F(EventTaggerTest, EachAdapterGetsTheKeysThenRegistersItselfInOrder) {
    const auto keys = UserPropertyKeys::New();
    const auto a = Adapter("a");
    const auto b = Adapter("b");
    const auto tagger = EventTagger::With(keys, {a, b});

    EXPECT_EQ(Take(), (Journal{"a keys", "a provider", "b keys", "b provider"}));
    EXPECT_EQ(a->keys_, keys);
    EXPECT_EQ(tagger->GetUserPropertyKeys(), keys);
    // Asking for a in one list and b in the other relies on each adapter having entered both.
    EXPECT_TRUE(tagger->HasTagger(a));
    EXPECT_TRUE(tagger->HasRevenueTagger(b));
    // That very object, not another with the same Id.
    EXPECT_FALSE(tagger->HasTagger(Adapter("a")));
    EXPECT_FALSE(tagger->HasRevenueTagger(Adapter("b")));
    // The form without keys must supply the standard ones by itself.
    EXPECT_NE(EventTagger::With({})->GetUserPropertyKeys(), nullptr);
}

// Each case puts its rules on one adapter and leaves a second one free. The free adapter must
// receive every key, which proves that a refusal stays with the Id it was set for. For
// "MON_BUY_BOOSTER" the journal therefore holds just "free MON_BUY_BOOSTER".
TEST_F(EventTaggerTest, RulesDecideWhichAdaptersReceiveAKey) {
    using RuleList = std::vector<std::shared_ptr<ITagRule>>;
    const auto acceptBooster =
        std::make_shared<AcceptOnly>(std::vector<std::string>{"mon_buy_booster"});
    struct Case {
        const char* name;
        RuleList rules;
        std::string key;
        bool delivered;
    };
    const std::vector<Case> cases{
        {"no rules pass everything", {}, "gpy_click_play", true},
        {"accept-only passes a listed key", {acceptBooster}, "mon_buy_booster", true},
        {"accept-only refuses other keys", {acceptBooster}, "gpy_click_play", false},
        {"keys compare exactly", {acceptBooster}, "MON_BUY_BOOSTER", false},
        {"accept-only of nothing refuses all",
         {std::make_shared<AcceptOnly>(std::vector<std::string>{})},
         "x",
         false},
        {"reject-only of nothing passes all",
         {std::make_shared<RejectOnly>(std::vector<std::string>{})},
         "x",
         true},
        {"reject-only refuses a listed key",
         {std::make_shared<RejectOnly>(std::vector<std::string>{"x"})},
         "x",
         false},
        {"every rule must pass",
         {acceptBooster, std::make_shared<RejectOnly>(std::vector<std::string>{"mon_buy_booster"})},
         "mon_buy_booster",
         false},
        {"a custom rule asks its predicate",
         {std::make_shared<CustomRule>(
             [](std::string_view key) { return key.starts_with("gpy_"); })},
         "gpy_race_finished",
         true},
        {"a custom rule may refuse",
         {std::make_shared<CustomRule>(
             [](std::string_view key) { return key.starts_with("gpy_"); })},
         "nav_view_home",
         false},
    };
    // New adapters and a new tagger for each case keep the rules of one case from piling up on the
    // next.
    for (const auto& c : cases) {
        const auto governed = Adapter("governed");
        const auto free = Adapter("free");
        const auto tagger = EventTagger::With({governed, free});
        for (const auto& rule : c.rules) tagger->Rules()->AddRule(rule, *governed);
        Take();

        tagger->TagEvent(c.key);

        // The governed entry comes first because that adapter registered first.
        Journal expected;
        if (c.delivered) expected.push_back("governed " + c.key);
        expected.push_back("free " + c.key);
        EXPECT_EQ(Take(), expected) << c.name;
    }
}

// Two adapters named differently but both with Id "braze" must end up on one list.
TEST_F(EventTaggerTest, ARuleObjectIsKeptOnceAndAdaptersOfOneIdShareTheirRules) {
    const auto first = Adapter("first", "braze");
    const auto second = Adapter("second", "braze");
    const auto rule = std::make_shared<AcceptOnly>(std::vector<std::string>{"day_bonus_show"});
    DefaultRuleSet rules;
    rules.AddRule(rule, *first);
    rules.AddRule(rule, *first);
    EXPECT_EQ(rules.RulesFor(*first)->Count(), 1u);
    // An equal list in another object is another rule, so the count goes from 1 to 2.
    rules.AddRule(std::make_shared<AcceptOnly>(std::vector<std::string>{"day_bonus_show"}),
                  *second);
    EXPECT_EQ(rules.RulesFor(*first)->Count(), 2u);
    EXPECT_EQ(rules.RulesFor(*first), rules.RulesFor(*second));
    EXPECT_EQ(rules.RulesFor(*Adapter("other"))->Count(), 0u);
    // An unknown Id yields a new list on every call. Both lists are alive during the comparison,
    // so their addresses have to differ.
    EXPECT_NE(rules.RulesFor(*Adapter("other")), rules.RulesFor(*Adapter("other")));
}

// After the push the caller's list is {"a", "b"}, while the copies still hold {"a"}. So "b" passes
// the sharing rule, fails the copied accept list, and passes the reject list that never learned of
// it.
TEST_F(EventTaggerTest, AcceptRuleSharesItsListAndTheOthersCopyTheirs) {
    auto keys = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a"});
    const AcceptRule shared(keys);
    const AcceptOnly copied(*keys);
    const RejectOnly rejected(*keys);
    keys->push_back("b");

    EXPECT_EQ(shared.Tags(), keys);
    EXPECT_TRUE(shared.ShouldTag("b"));
    EXPECT_FALSE(copied.ShouldTag("b"));
    EXPECT_TRUE(rejected.ShouldTag("b"));
    EXPECT_NE(copied.Tags(), keys);

    const CustomRule custom([](std::string_view) { return true; });
    EXPECT_TRUE(custom.Tags()->empty());
    // A null pointer becomes an empty std::function, which the constructor refuses.
    EXPECT_THROW(CustomRule(nullptr), System::ArgumentNullException);
    EXPECT_THROW(AcceptRule(nullptr), System::ArgumentNullException);
}

// The accept list holds the joined key, so the rule sees prefix and name together.
// "gpy_click_play" is refused and leaves no entry. The last event passes both rules, being listed
// by the first and not listed by the second, which makes two entries in all.
TEST_F(EventTaggerTest, TheCategoryFormsPrefixTheName) {
    const auto appsFlyer = Adapter("appsflyer");
    const auto tagger = EventTagger::With({appsFlyer});
    tagger->Rules()->AddRule(
        std::make_shared<AcceptOnly>(std::vector<std::string>{"mon_buy_booster"}), *appsFlyer);
    Take();

    tagger->TagEvent(EventCategories::Monetization(), "buy_booster");
    tagger->TagEvent(EventCategories::Gameplay(), "click_play");
    tagger->Rules()->AddRule(std::make_shared<RejectOnly>(std::vector<std::string>{"x"}),
                             *appsFlyer);
    tagger->TagEvent(EventCategories::Monetization(), "buy_booster", Properties{{"pack", "gold"}});

    EXPECT_EQ(Take(), (Journal{"appsflyer mon_buy_booster",
                               "appsflyer mon_buy_booster Key: pack - Value: gold\n"}));
}

// Addresses are compared rather than contents, because equal copies would otherwise go unnoticed.
TEST_F(EventTaggerTest, EveryAdapterGetsTheSamePropertiesAndAKeyAloneGetsEmptyOnes) {
    const auto a = Adapter("a");
    const auto b = Adapter("b");
    const auto tagger = EventTagger::With({a, b});
    const Properties properties{{"coins", 10}};

    tagger->TagEvent("ecn_coins_earned", properties);
    EXPECT_EQ(a->lastProperties, &properties);
    EXPECT_EQ(b->lastProperties, &properties);

    tagger->TagEvent("nav_view_home");
    ASSERT_NE(a->lastProperties, nullptr);
    EXPECT_EQ(a->lastProperties, b->lastProperties);
}

// Covers the overloads for values that may be absent. When key and properties are both missing,
// the message about the key wins.
TEST_F(EventTaggerTest, MissingArgumentsFailBeforeAnyAdapterIsCalled) {
    const auto tagger = EventTagger::With({Adapter("a")});
    Take();
    const auto key = ToMaybe(std::string("gpy_click_play"));
    const auto properties = ToMaybe(Properties{{"a", 1}});
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string message;
    };
    const std::vector<Case> cases{
        {"no key", [&] { tagger->TagEvent(Nothing); }, "Event key cannot be null"},
        {"no key nor properties", [&] { tagger->TagEvent(Nothing, Nothing); },
         "Event key cannot be null"},
        {"no key with properties", [&] { tagger->TagEvent(Nothing, properties); },
         "Event key cannot be null"},
        {"no properties", [&] { tagger->TagEvent(key, Nothing); }, "Properties cannot be null"},
        {"category without properties",
         [&] { tagger->TagEvent(EventCategories::Gameplay(), "click_play", Nothing); },
         "Properties cannot be null"},
        {"no revenue", [&] { tagger->TagRevenueEvent(Nothing); },
         "Revenue Properties cannot be null"},
    };
    for (const auto& c : cases) {
        // Caught by hand because the message matters as well as the type; ADD_FAILURE reports a
        // call that returned normally.
        try {
            c.call();
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const System::Exception& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.name;
        }
        // Emptying the journal after each case also shows that the adapter was not reached by that
        // case.
        EXPECT_EQ(Take(), Journal{}) << c.name;
    }

    // The same overloads with values present do deliver, so the failures above come from the
    // missing arguments.
    tagger->TagEvent(key, properties);
    tagger->TagRevenueEvent(ToMaybe(RevenueProperties::With("p", 1, 1, Nothing, Nothing)));
    EXPECT_EQ(Take(), (Journal{"a gpy_click_play Key: a - Value: 1\n", "a revenue p"}));
}

// The failing rule belongs to the second adapter, yet the first one receives nothing either: the
// rules of all adapters are asked before the first delivery.
TEST_F(EventTaggerTest, AFailingRuleStopsTheEventBeforeAnyDelivery) {
    const auto first = Adapter("first");
    const auto second = Adapter("second");
    const auto tagger = EventTagger::With({first, second});
    tagger->Rules()->AddRule(std::make_shared<CustomRule>([](std::string_view) -> bool {
                                 throw std::runtime_error("rule failed");
                             }),
                             *second);
    Take();

    EXPECT_THROW(tagger->TagEvent("x"), std::runtime_error);
    EXPECT_EQ(Take(), Journal{});
}

// Unlike a failing rule, a failing adapter does not undo what came before it. The journal keeps
// "first x" and "second x", and the third adapter is never reached.
TEST_F(EventTaggerTest, AFailingAdapterStopsTheAdaptersAfterIt) {
    const auto first = Adapter("first");
    const auto second = Adapter("second");
    const auto third = Adapter("third");
    const auto tagger = EventTagger::With({first, second, third});
    second->failEvents = true;
    Take();

    EXPECT_THROW(tagger->TagEvent("x"), std::runtime_error);
    EXPECT_EQ(Take(), (Journal{"first x", "second x"}));
}

// An accept list of nothing refuses every event key for a, which makes it the strictest rule to
// test revenue against.
TEST_F(EventTaggerTest, RevenueReachesEveryRevenueAdapterWhateverTheRules) {
    const auto a = Adapter("a");
    const auto b = Adapter("b");
    const auto tagger = EventTagger::With({a, b});
    tagger->Rules()->AddRule(std::make_shared<AcceptOnly>(std::vector<std::string>{}), *a);
    Take();
    const auto revenue = RevenueProperties::With("coins_pack_1", 1, 0.99, Nothing, Nothing);

    tagger->TagRevenueEvent(revenue);

    EXPECT_EQ(Take(), (Journal{"a revenue coins_pack_1", "b revenue coins_pack_1"}));
    // Equal addresses show that the caller's record is passed on by reference and not copied.
    EXPECT_EQ(a->lastRevenue, &revenue);
    EXPECT_EQ(b->lastRevenue, &revenue);
}

// Calling an empty std::function throws std::bad_function_call, so the combined callable must stay
// callable even when no adapter is left in it.
TEST_F(EventTaggerTest, WithoutAdaptersOrPassingRulesNothingHappens) {
    EXPECT_NO_THROW(EventTagger::With({})->TagEvent("x"));
    EXPECT_NO_THROW(EventTagger::With({})->TagRevenueEvent(RevenueProperties()));
    const auto a = Adapter("a");
    const auto tagger = EventTagger::With({a});
    tagger->Rules()->AddRule(std::make_shared<AcceptOnly>(std::vector<std::string>{}), *a);
    Take();
    tagger->TagEvent("x");
    EXPECT_EQ(Take(), Journal{});
}

// When "second" is sent the adapter list is a, a, late, and the journal repeats that order. The
// late adapter joins by calling AddEventProvider itself, after "first" has gone out.
TEST_F(EventTaggerTest, AnObjectRegisteredTwiceReceivesTwiceAndLateAdaptersOnlyLaterEvents) {
    const auto a = Adapter("a");
    const auto tagger = EventTagger::With({a});
    tagger->TagEvent("first");
    tagger->RegisterTagger(a);
    const auto late = Adapter("late");
    late->AddEventProvider(*tagger);
    Take();

    tagger->TagEvent("second");

    EXPECT_EQ(Take(), (Journal{"a second", "a second", "late second"}));
}

// The journal is not cleared here, so the entries from construction come first. "before" passes
// under the initial empty rules, "after" is refused by the new list, and "kept" is on it.
TEST_F(EventTaggerTest, ReplacedRulesTakeEffectWithTheNextEvent) {
    const auto a = Adapter("a");
    const auto tagger = EventTagger::With({a});
    auto rules = std::make_shared<DefaultRuleSet>();
    rules->AddRule(std::make_shared<AcceptOnly>(std::vector<std::string>{"kept"}), *a);
    tagger->TagEvent("before");
    tagger->SetRules(rules);
    tagger->TagEvent("after");
    tagger->TagEvent("kept");
    EXPECT_EQ(Take(), (Journal{"a keys", "a provider", "a before", "a kept"}));
    EXPECT_THROW(tagger->SetRules(nullptr), System::ArgumentNullException);
}

// Four updates reach two adapters, giving eight entries. Setting "42" again notifies again, since
// no comparison with the old value suppresses it, while setting two properties in one call
// notifies once.
TEST_F(EventTaggerTest, UserChangesNotifyEveryListenerOnceWithTheLiveObject) {
    const auto a = Adapter("a");
    const auto b = Adapter("b");
    const auto tagger = EventTagger::With({a, b});
    Take();

    tagger->SetUserId("42");
    tagger->SetUserId("42");
    tagger->SetUserProperty("coins_balance", "120");
    tagger->SetUserProperties(Properties{{"level", 3}, {"tags", "x"}});

    EXPECT_EQ(Take(), (Journal{"a user 42", "b user 42", "a user 42", "b user 42", "a user 42",
                               "b user 42", "a user 42", "b user 42"}));
    EXPECT_EQ(a->lastUserInfo, tagger->UserInfo().get());
    EXPECT_EQ(tagger->UserId(), "42");
    EXPECT_TRUE(tagger->UserInfo()->ContainsProperty("coins_balance"));
    EXPECT_TRUE(tagger->UserInfo()->ContainsProperty("level"));
}

// Holding the handle from before an update is enough to keep the old values: merging {a: 2, b: 3}
// into {a: 1} leaves the held object at 1 and gives a new one with a replaced and b added.
TEST_F(EventTaggerTest, EachUpdateReplacesThePropertiesByAMergedCopy) {
    const auto tagger = EventTagger::With({});
    tagger->SetUserProperties(Properties{{"a", 1}});
    const auto before = tagger->UserInfo()->Properties();

    tagger->SetUserProperties(Properties{{"a", 2}, {"b", 3}});

    const auto& after = *tagger->UserInfo()->Properties();
    EXPECT_EQ(after.GetLog(), "Key: a - Value: 2\nKey: b - Value: 3\n");
    EXPECT_EQ(before->GetLog(), "Key: a - Value: 1\n");

    // The single-property form must replace the object in the same way, leaving 2 in the held one.
    const auto beforeOne = tagger->UserInfo()->Properties();
    tagger->SetUserProperty("a", 9);
    EXPECT_EQ((*tagger->UserInfo()->Properties())["a"].ToString(), "9");
    EXPECT_EQ((*beforeOne)["a"].ToString(), "2");
}

// The adapter added its listener during construction, so the listener belongs to the first
// UserInfo. After the swap an Id set through the tagger goes unheard.
TEST_F(EventTaggerTest, ListenersStayWithTheUserInfoTheyWereAddedTo) {
    const auto a = Adapter("a");
    const auto tagger = EventTagger::With({a});
    // This handle keeps the first UserInfo alive once the tagger has let go of it.
    const auto old = tagger->UserInfo();
    tagger->SetUserInfo(std::make_shared<UserInfo>());
    Take();

    tagger->SetUserId("7");
    EXPECT_EQ(Take(), Journal{});
    old->SetUserId("8");
    EXPECT_EQ(Take(), Journal{"a user 8"});
    EXPECT_THROW(tagger->SetUserInfo(nullptr), System::ArgumentNullException);
}

// The Id is stored before the listeners run, so it reads "1" although the call threw. The third
// listener misses the update.
TEST_F(EventTaggerTest, AFailingListenerStopsTheListenersAfterIt) {
    const auto tagger = EventTagger::With({});
    tagger->OnUserInfoUpdate([this](UserInfo&) { journal.push_back("first"); });
    tagger->OnUserInfoUpdate([](UserInfo&) { throw std::runtime_error("listener failed"); });
    tagger->OnUserInfoUpdate([this](UserInfo&) { journal.push_back("third"); });

    EXPECT_THROW(tagger->SetUserId("1"), std::runtime_error);
    EXPECT_EQ(Take(), Journal{"first"});
    EXPECT_EQ(tagger->UserId(), "1");
}

TEST_F(EventTaggerTest, ARemovedListenerIsNotCalledAgain) {
    UserInfo info;
    const auto first =
        info.OnUserInfoUpdated().Add([this](UserInfo&) { journal.push_back("first"); });
    info.OnUserInfoUpdated().Add([this](UserInfo&) { journal.push_back("second"); });
    info.OnUserInfoUpdated().Remove(first);
    // Removing the same token a second time must do nothing, and in particular must not take the
    // other listener away.
    info.OnUserInfoUpdated().Remove(first);
    info.NotifyUpdate();
    EXPECT_EQ(Take(), Journal{"second"});
    EXPECT_EQ(info.OnUserInfoUpdated().Count(), 1u);
}

// Four threads add and remove listeners while this thread alone sends updates, as only the
// listener list may be used from several threads. The permanent listener must be called exactly
// once for each of the 2000 updates, whatever the others do.
TEST_F(EventTaggerTest, ListenersComeAndGoFromOtherThreadsWhileUpdatesRun) {
    UserInfo info;
    std::atomic<int> calls{0};
    info.OnUserInfoUpdated().Add([&calls](UserInfo&) { ++calls; });
    std::atomic<bool> stop{false};
    std::vector<std::thread> churners;
    for (int t = 0; t < 4; ++t) {
        churners.emplace_back([&info, &stop] {
            while (!stop) {
                const auto token = info.OnUserInfoUpdated().Add([](UserInfo&) {});
                info.OnUserInfoUpdated().Remove(token);
            }
        });
    }
    for (int i = 0; i < 2000; ++i) info.UpdateProperty("n", i);
    // Has to come before the joins, since the threads loop until they see it.
    stop = true;
    for (auto& churner : churners) churner.join();

    EXPECT_EQ(calls.load(), 2000);
    // Every thread removed what it added, so just the permanent listener is left.
    EXPECT_EQ(info.OnUserInfoUpdated().Count(), 1u);
}

// Answers every name with the same text, or with nullopt for a missing resource, and records the
// names so that a test can check what was asked for.
class InMemoryStore final : public Engine::IResourceStore {
  public:
    explicit InMemoryStore(std::optional<std::string> text) : text_(std::move(text)) {}
    std::optional<std::string> LoadText(std::string_view name) const override {
        names.emplace_back(name);
        return text_;
    }
    // Mutable because LoadText is const yet has to record its argument.
    mutable std::vector<std::string> names;

  private:
    std::optional<std::string> text_;
};

TEST(LoadAnalyticsConfigTest, ReadsTheWholeConfigurationText) {
    const auto store = std::make_shared<InMemoryStore>("events:\n  - key: gpy_click_play\n");
    // The scope needs a name: an unnamed temporary would be destroyed before the next statement
    // runs.
    const Engine::ScopedResourceStore scope(store);
    EXPECT_EQ(LoadAnalyticsConfig().Execute(), "events:\n  - key: gpy_click_play\n");
    // One entry proves that the resource is asked for once, under its full name with the
    // extension.
    EXPECT_EQ(store->names, std::vector<std::string>{"Data/analytics-config.yml"});
}

// The missing text must surface as the loader's own exception and not as an empty result.
TEST(LoadAnalyticsConfigTest, AMissingConfigurationFails) {
    const Engine::ScopedResourceStore scope(std::make_shared<InMemoryStore>(std::nullopt));
    EXPECT_THROW(LoadAnalyticsConfig().Execute(), AnalyticsConfigNotFoundException);
}

}  // namespace
}  // namespace Norvale::Analytics

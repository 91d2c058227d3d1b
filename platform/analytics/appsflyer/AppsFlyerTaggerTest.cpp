#include "platform/analytics/appsflyer/AppsFlyerTagger.h"
#include "platform/analytics/tagger/EventTagger.h"
#include "testing/AppsFlyerRecording.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Norvale::Analytics::Taggers {
namespace {

using Functional::Maybe::Nothing;
using Testing::AppsFlyerSdkCall;
using Calls = std::vector<AppsFlyerSdkCall>;

const std::string kDevKey = "Qx7Rk2PzLm9TvW4nB8cYdE";

// A locale whose numbers use a decimal comma and "." for grouping, as many devices' do.
struct CommaDecimals : std::numpunct<char> {
    // With this facet 1234.5 streams as "1.234,5": the grouping "\3" puts a separator after each
    // three digits, counted from the decimal mark.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// Switches the process-wide number formatting for one scope and puts the old one back at its end.
// Copying is deleted because a second destructor run would restore the locales again, possibly
// while another scope still needs its own.
class ScopedCommaLocale {
  public:
    // std::locale::global returns the locale it replaces, so saving and switching happen in one
    // step. The new locale owns the facet and deletes it, which is why nothing here frees it.
    ScopedCommaLocale()
        : previous_(std::locale::global(std::locale(std::locale::classic(), new CommaDecimals))) {
        // Also the C library's, where the machine has such a locale.
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        // The text is copied at once, since the next setlocale call may overwrite the buffer it
        // points at.
        previousC_ = current ? current : "C";
        // The first name the machine knows wins. When none is installed the C locale stays as it
        // was, and only the C++ side uses commas.
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
            if (std::setlocale(LC_NUMERIC, name)) break;
        }
    }
    ~ScopedCommaLocale() {
        std::setlocale(LC_NUMERIC, previousC_.c_str());
        std::locale::global(previous_);
    }
    ScopedCommaLocale(const ScopedCommaLocale&) = delete;
    ScopedCommaLocale& operator=(const ScopedCommaLocale&) = delete;

  private:
    std::locale previous_;
    std::string previousC_;
};

// An event provider that writes down how an adapter registers itself.
class JournalingProvider final : public IEventProvider {
  public:
    void RegisterRevenueTagger(std::shared_ptr<IRevenueEvent>) override {
        journal.push_back("RegisterRevenueTagger");
    }
    void RegisterTagger(std::shared_ptr<ITagEvent>) override {
        journal.push_back("RegisterTagger");
    }
    UserUpdateListeners::Token OnUserInfoUpdate(UserUpdateEvent handler) override {
        journal.push_back("OnUserInfoUpdate");
        handlers.push_back(std::move(handler));
        // The token is the handler count after adding, so the first registration gets 1.
        return handlers.size();
    }
    std::vector<std::string> journal;
    std::vector<UserUpdateEvent> handlers;
};

// Building must make exactly these calls in this order, with the key, logging switch and app id
// set before Start. Each entry holds the call's name, its arguments and its properties, and the
// last are empty here.
Calls StartCalls(const std::string& appId) {
    return {{"SetKey", {kDevKey}, {}},
            {"SetDebugLogging", {"true"}, {}},
            {"SetAppId", {appId}, {}},
            {"Start", {kDevKey, "AppsFlyerTrackerCallbacks"}, {}}};
}

TEST(AppsFlyerTaggerTest, BuildingStartsTheSdkInOrder) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<AppsFlyerTagger>()> build;
        std::string appId;
    };
    const std::vector<Case> cases{
        {"all platforms",
         [] {
             return AppsFlyerTagger::ForAllPlatformsWith(kDevKey, "7390158264", "com.norvale.race");
         },
         "com.norvale.race"},
        {"android", [] { return AppsFlyerTagger::ForAndroidWith(kDevKey, "com.norvale.race"); },
         "com.norvale.race"},
        {"ios", [] { return AppsFlyerTagger::ForIosWith(kDevKey, "7390158264"); }, ""},
    };
    for (const auto& c : cases) {
        // A fresh recording for each case keeps the calls of one builder out of the next
        // comparison. Declared before the tagger, it also outlives it.
        Testing::AppsFlyerRecording appsFlyer;
        const auto tagger = c.build();
        EXPECT_EQ(appsFlyer.Calls(), StartCalls(c.appId)) << c.name;
        EXPECT_EQ(tagger->Id(), "appsflyer");
    }
}

TEST(AppsFlyerTaggerTest, AFailedStartReachesTheBuilder) {
    Testing::AppsFlyerRecording appsFlyer;
    appsFlyer.Sdk().FailWith("Start", std::make_exception_ptr(std::runtime_error("no network")));
    EXPECT_THROW(AppsFlyerTagger::ForAndroidWith(kDevKey, "com.norvale.race"), std::runtime_error);
    // The failing Start is still recorded, so the list matches that of a successful build. The
    // failure changes only what the caller gets: the exception instead of an adapter.
    EXPECT_EQ(appsFlyer.Calls(), StartCalls("com.norvale.race"));
}

TEST(AppsFlyerTaggerTest, RegistersAsRevenueTaggerThenEventTaggerThenListener) {
    Testing::AppsFlyerRecording appsFlyer;
    const auto tagger = AppsFlyerTagger::ForAndroidWith(kDevKey, "com.norvale.race");
    const auto keys = UserPropertyKeys::New();
    tagger->SetUserAnalyticsPropertyKeys(keys);
    JournalingProvider provider;

    tagger->AddEventProvider(provider);

    EXPECT_EQ(provider.journal, (std::vector<std::string>{"RegisterRevenueTagger", "RegisterTagger",
                                                          "OnUserInfoUpdate"}));
    // Compares handles, so the adapter must return the very object it was given and not an equal
    // one.
    EXPECT_EQ(tagger->UserPropertyKeys(), keys);
}

// Members are built in declaration order, and the tests depend on it: the recording first, then
// the adapter that calls into it, then the EventTagger that fans out to the adapter.
class AppsFlyerFanOutTest : public testing::Test {
  protected:
    Calls EventCalls() {
        auto calls = appsFlyer.Calls();
        // Drops the four start calls made while the fixture was built. At least four calls must be
        // recorded, so this can't be used after ClearCalls.
        calls.erase(calls.begin(), calls.begin() + 4);
        return calls;
    }

    Testing::AppsFlyerRecording appsFlyer;
    std::shared_ptr<AppsFlyerTagger> adapter =
        AppsFlyerTagger::ForAllPlatformsWith(kDevKey, "7390158264", "com.norvale.race");
    std::shared_ptr<EventTagger> tagger = EventTagger::With({adapter});
};

// The category event's key is joined from prefix and name, giving "mon_buy_booster", and its
// number and switch values arrive as text: 3 as "3", true as "True".
TEST_F(AppsFlyerFanOutTest, EventsAreRichEventsWithEveryValueAsText) {
    tagger->TagEvent("ua_interstitial_1");
    tagger->TagEvent(EventCategories::Monetization(), "buy_booster",
                     Properties{{"pack", "gold"}, {"count", 3}, {"first", true}, {"price", 1.5}});

    EXPECT_EQ(EventCalls(),
              (Calls{{"LogRichEvent", {"ua_interstitial_1"}, {}},
                     {"LogRichEvent",
                      {"mon_buy_booster"},
                      {{"pack", "gold"}, {"count", "3"}, {"first", "True"}, {"price", "1.5"}}}}));
}

TEST_F(AppsFlyerFanOutTest, RevenueIsAPurchaseWithInvariantTextsWhateverTheLocale) {
    const ScopedCommaLocale comma;
    // A stream takes the global locale when it is constructed, so it must come after the locale
    // switch.
    std::ostringstream streamed;
    streamed << 1234.5;
    ASSERT_EQ(streamed.str(), "1.234,5");  // the locale is in force
    struct Case {
        double price;
        std::int32_t quantity;
        std::string revenue;
        std::string quantityText;
    };
    // A whole price loses its decimals (2 gives "2"), a large one gets no grouping, and 0.1 + 0.2
    // keeps all the digits needed to read back the same double.
    const std::vector<Case> cases{
        {0.99, 1, "0.99", "1"},
        {2, 1, "2", "1"},
        {1234.5, 12, "1234.5", "12"},
        {0.1 + 0.2, 1, "0.30000000000000004", "1"},
    };
    for (const auto& c : cases) {
        // Removes the start calls and those of the previous case, which is why the check below
        // reads Calls() and not EventCalls(). The receipt and signature are passed in but must not
        // appear in the recorded call.
        appsFlyer.Sdk().ClearCalls();
        tagger->TagRevenueEvent(
            RevenueProperties::With("com.norvale.coins_1", c.quantity, c.price,
                                    Functional::Maybe::ToMaybe(std::string("receipt")),
                                    Functional::Maybe::ToMaybe(std::string("signature"))));
        EXPECT_EQ(appsFlyer.Calls(), (Calls{{"LogRichEvent",
                                             {"af_purchase"},
                                             {{"af_content_id", "com.norvale.coins_1"},
                                              {"af_revenue", c.revenue},
                                              {"af_quantity", c.quantityText}}}}))
            << c.revenue;
    }
}

// Each of the three updates sends the id again, while the property names and values themselves
// never reach the SDK.
TEST_F(AppsFlyerFanOutTest, TheCustomerUserIdFollowsTheAnalyticsUserId) {
    tagger->SetUserId("1234");
    tagger->SetUserProperty("coins_balance", "120");
    tagger->SetUserProperties(Properties{{"level", "3"}});

    EXPECT_EQ(EventCalls(), (Calls{{"SetCustomerUserId", {"1234"}, {}},
                                   {"SetCustomerUserId", {"1234"}, {}},
                                   {"SetCustomerUserId", {"1234"}, {}}}));
}

TEST_F(AppsFlyerFanOutTest, TheGameRulesLetOnlyTheAttributionKeysThrough) {
    // The rule is bound to this one adapter and matches full keys. "gpy_race_finished" is not
    // listed and is dropped, while the revenue event gets through although "af_purchase" is not
    // listed either.
    tagger->Rules()->AddRule(std::make_shared<AcceptOnly>(std::vector<std::string>{
                                 "mon_buy_booster", "ua_interstitial_1", "ua_interstitial_10",
                                 "ua_interstitial_20", "ua_video_reward_1"}),
                             *adapter);
    tagger->TagEvent(EventCategories::Gameplay(), "race_finished");
    tagger->TagEvent("ua_video_reward_1");
    tagger->TagRevenueEvent(RevenueProperties::With("p", 1, 0.99, Nothing, Nothing));

    const auto calls = EventCalls();
    // Stops the test on a wrong count, so the indexing below can't run past the end.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Arguments, std::vector<std::string>{"ua_video_reward_1"});
    EXPECT_EQ(calls[1].Arguments, std::vector<std::string>{"af_purchase"});
}

TEST_F(AppsFlyerFanOutTest, SdkErrorsReachTheTaggersCaller) {
    appsFlyer.Sdk().FailWith("LogRichEvent", std::make_exception_ptr(std::runtime_error("down")));
    appsFlyer.Sdk().FailWith("SetCustomerUserId",
                             std::make_exception_ptr(std::runtime_error("down")));
    EXPECT_THROW(tagger->TagEvent("x"), std::runtime_error);
    EXPECT_THROW(tagger->TagRevenueEvent(RevenueProperties()), std::runtime_error);
    EXPECT_THROW(tagger->SetUserId("1"), std::runtime_error);
    appsFlyer.Sdk().StopFailing();
    // The same tagger logs again once the SDK recovers, so the earlier exceptions left it usable.
    EXPECT_NO_THROW(tagger->TagEvent("x"));
}

}  // namespace
}  // namespace Norvale::Analytics::Taggers

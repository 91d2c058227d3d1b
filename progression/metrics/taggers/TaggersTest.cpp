/*
 * Checks the Firebase, Amplitude and Braze adapters by the calls that reach a recorded SDK, and
 * the value conversions by their results. The tests that go through an EventTagger create the
 * recording first, because an adapter takes the SDK instance in its constructor. They then drive
 * the tagger and compare the recorded calls with the expected ones. The last test covers the
 * recording's own scripted failures.
 */
#include "platform/analytics/tagger/EventTagger.h"
#include "platform_if/runtime/Exceptions.h"
#include "progression/metrics/taggers/AmplitudeTagger.h"
#include "progression/metrics/taggers/BrazeTagger.h"
#include "progression/metrics/taggers/BuildParameter.h"
#include "progression/metrics/taggers/FirebaseTagger.h"
#include "testing/AnalyticsSdkRecordings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Norvale::Analytics::Taggers {
namespace {

using Engine::AnalyticsValue;
using Engine::AnalyticsValues;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;
using Host::RecordedSdkCall;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Makes the std::string explicit, so the value is built as text and does not depend on how a const
// char* would convert.
AnalyticsValue Text(const char* text) {
    return std::string(text);
}

TEST(FirebaseTaggerTest, KeysLoseSpacesAndDashesButPropertyNamesKeepThem) {
    Testing::FirebaseAnalyticsRecording firebase;
    const auto tagger = EventTagger::With({std::make_shared<FirebaseTagger>()});
    tagger->TagEvent("gpy_race_finished", Properties{});
    tagger->TagEvent("my - odd key", Properties{{"a-b c", "x"}});
    // A key with underscores alone passes through unchanged; only spaces and dashes are removed.
    EXPECT_EQ(firebase.Calls("LogEvent")[0].Arguments[0], Text("gpy_race_finished"));
    // The first braces hold the positional arguments, the second the named properties. Comparing
    // the whole call also shows that "a-b c" is left as it is.
    EXPECT_EQ(firebase.Calls("LogEvent")[1],
              (RecordedSdkCall{"LogEvent", {Text("myoddkey")}, {{"a-b c", Text("x")}}}));
}

TEST(FirebaseTaggerTest, TakesNoRevenueAndSetsTheUserWithTextValues) {
    Testing::FirebaseAnalyticsRecording firebase;
    const auto adapter = std::make_shared<FirebaseTagger>();
    const auto tagger = EventTagger::With({adapter});
    tagger->TagRevenueEvent(RevenueProperties::With("p", 1, 1.5, Nothing, Nothing));
    // Besides the ignored revenue event, the empty list shows that building the adapter and
    // joining the tagger make no recorded SDK call.
    EXPECT_THAT(firebase.Calls(), IsEmpty());
    tagger->SetUserId("42");
    tagger->SetUserProperties(Properties{{"coins_balance", 120}, {"vip", true}});
    // SetUserId and SetUserProperties each trigger a full user update, so the id is sent twice.
    // Reading from the end picks out the second update: the id, then the two properties in the
    // order given.
    const auto calls = firebase.Calls();
    // Firebase user properties are text, so the switch arrives as "True" and the balance of 120 as
    // "120".
    EXPECT_EQ(calls.back(), (RecordedSdkCall{"SetUserProperty", {Text("vip"), Text("True")}, {}}));
    EXPECT_EQ(calls[calls.size() - 2],
              (RecordedSdkCall{"SetUserProperty", {Text("coins_balance"), Text("120")}, {}}));
    EXPECT_EQ(calls[calls.size() - 3], (RecordedSdkCall{"SetUserId", {Text("42")}, {}}));
}

TEST(BuildParameterTest, EachKindBecomesItsParameter) {
    using P = Engine::FirebaseParameter;
    EXPECT_EQ(BuildParameter::From("k", PropertyValue(1.5)), (P{"k", 1.5}));
    // 2.5 is exact in single precision, so the widened value can be compared for equality.
    EXPECT_EQ(BuildParameter::From("k", PropertyValue(2.5f)), (P{"k", 2.5}));
    EXPECT_EQ(BuildParameter::From("k", PropertyValue(7)), (P{"k", std::int64_t{7}}));
    // 2^40 does not fit in 32 bits, so a narrowing on the way would change the value and fail
    // here.
    EXPECT_EQ(BuildParameter::From("k", PropertyValue(std::int64_t{1} << 40)),
              (P{"k", std::int64_t{1} << 40}));
    EXPECT_EQ(BuildParameter::From("k", PropertyValue("123")), (P{"k", std::string("123")}))
        << "a text of digits stays a text";
    // Guards against a switch slipping into the whole-number branch as 1.
    EXPECT_EQ(BuildParameter::From("k", PropertyValue(true)), (P{"k", std::string("True")}));
}

TEST(AmplitudeTaggerTest, EventsRevenueAndUserGoToTheSdk) {
    Testing::AmplitudeRecording amplitude;
    const auto tagger = EventTagger::With({std::make_shared<AmplitudeTagger>("key")});
    tagger->TagEvent("gpy click-play", Properties{{"lives", "3"}, {"n", 2}});
    tagger->TagRevenueEvent(RevenueProperties::With("p", 1, 0.99, Nothing, Nothing));
    tagger->TagRevenueEvent(
        RevenueProperties::With("p", 2, 1.99, ToMaybe(std::string("r")), Nothing));
    tagger->TagRevenueEvent(
        RevenueProperties::With("p", 1, 2.0, ToMaybe(std::string("r")), ToMaybe(std::string("s"))));
    tagger->SetUserId("7");

    const auto calls = amplitude.Calls();
    // The first three calls come from the constructor: session events, logging and initialisation.
    // The other six are one event, three revenue events and the user update, which makes two
    // calls. A further set-up call in the constructor would shift every index below.
    ASSERT_EQ(calls.size(), 3u + 6u);
    // Unlike Firebase, Amplitude gets the key with its space and dash. The text "3" and the number
    // 2 each keep their kind.
    EXPECT_EQ(calls[3], (RecordedSdkCall{"LogEvent",
                                         {Text("gpy click-play")},
                                         {{"lives", Text("3")}, {"n", std::int32_t{2}}}}));
    EXPECT_EQ(calls[4], (RecordedSdkCall{"LogRevenue", {Text("p"), std::int32_t{1}, 0.99}, {}}));
    // The receipt "r" came without a signature, so the call looks like one with neither.
    EXPECT_EQ(calls[5], (RecordedSdkCall{"LogRevenue", {Text("p"), std::int32_t{2}, 1.99}, {}}));
    EXPECT_EQ(calls[6],
              (RecordedSdkCall{
                  "LogRevenue", {Text("p"), std::int32_t{1}, 2.0, Text("r"), Text("s")}, {}}));
    EXPECT_EQ(calls[7], (RecordedSdkCall{"SetUserId", {Text("7")}, {}}));
    // No property was set, yet the update still makes this call, with an empty list.
    EXPECT_EQ(calls[8], (RecordedSdkCall{"SetUserProperties", {}, {}}));
}

TEST(BrazeTaggerTest, TheEmailIsTheUsersAndEveryOtherPropertyAnAttribute) {
    Testing::BrazeRecording braze;
    const auto tagger = EventTagger::With({std::make_shared<BrazeTagger>()});
    tagger->SetUserProperties(Properties{{"email", "r@guest"},
                                         {"coins_balance", "120"},
                                         {"wide", std::int64_t{1} << 33},
                                         {"ratio", 0.5},
                                         {"vip", false}});
    // ElementsAre fixes the order and the number of calls, so an e-mail repeated as an attribute
    // would fail. ChangeUser comes first even though no id was set. The value 2^33 is narrowed to
    // 32 bits, and 0.5 is exact as a float, so both expected values are certain.
    EXPECT_THAT(
        braze.Calls(),
        ElementsAre(
            RecordedSdkCall{"ChangeUser", {Text("")}, {}},
            RecordedSdkCall{"SetUserEmail", {Text("r@guest")}, {}},
            RecordedSdkCall{"SetCustomUserAttribute", {Text("coins_balance"), Text("120")}, {}},
            RecordedSdkCall{"SetCustomUserAttribute",
                            {Text("wide"), static_cast<std::int32_t>(std::int64_t{1} << 33)},
                            {}},
            RecordedSdkCall{"SetCustomUserAttribute", {Text("ratio"), 0.5f}, {}},
            RecordedSdkCall{"SetCustomUserAttribute", {Text("vip"), false}, {}}));
}

TEST(BrazeTaggerTest, PurchasesAreInDollarsWithADecimalPrice) {
    Testing::BrazeRecording braze;
    const auto tagger = EventTagger::With({std::make_shared<BrazeTagger>()});
    tagger->TagEvent("mis_collect", Properties{{"day", "3"}});
    tagger->TagRevenueEvent(RevenueProperties::With("pack", 1, 4.99, Nothing, Nothing));
    // Braze takes the price before the quantity, the other way round from Amplitude's LogRevenue,
    // and takes it as text, so "4.99" is compared digit by digit.
    EXPECT_THAT(
        braze.Calls(),
        ElementsAre(
            RecordedSdkCall{"LogCustomEvent", {Text("mis_collect")}, {{"day", Text("3")}}},
            RecordedSdkCall{
                "LogPurchase", {Text("pack"), Text("USD"), Text("4.99"), std::int32_t{1}}, {}}));
}

TEST(BrazeTaggerTest, DecimalPricesAreExactPlainDigits) {
    // As a double, 0.1 + 0.2 is 0.30000000000000004, which shows the rounding to 15 digits. 1e-6
    // and 1e15 would come out in exponent form from a general format, and 1e15 has 16 digits,
    // which exercises the lower limit of zero decimals. -1.5 checks that the magnitude is taken
    // from the absolute value.
    const std::vector<std::pair<double, std::string>> cases{{0.99, "0.99"},
                                                            {2, "2"},
                                                            {0.1 + 0.2, "0.3"},
                                                            {1e-6, "0.000001"},
                                                            {1e15, "1000000000000000"},
                                                            {-1.5, "-1.5"},
                                                            {0, "0"},
                                                            {19.99, "19.99"}};
    for (const auto& [price, text] : cases)
        EXPECT_EQ(BrazeTagger::DecimalPrice(price), text) << price;
    // Neither value may reach the formatting; both are stopped by the same finiteness check.
    EXPECT_THROW(BrazeTagger::DecimalPrice(std::numeric_limits<double>::quiet_NaN()),
                 System::ArgumentOutOfRangeException);
    EXPECT_THROW(BrazeTagger::DecimalPrice(INFINITY), System::ArgumentOutOfRangeException);
}

TEST(RecordingAnalyticsSdkTest, AScriptedFailureIsRecordedThenThrown) {
    Testing::AmplitudeRecording amplitude;
    // The failure is tied to a method name and stays in force until StopFailing.
    amplitude.Sdk().FailWith("SetUserId", std::make_exception_ptr(std::runtime_error("down")));
    EXPECT_THROW(Engine::Amplitude::Instance()->SetUserId("1"), std::runtime_error);
    // The call is recorded although it threw, so a test can still see what was attempted. The
    // count of one also shows that fetching the instance is not recorded.
    EXPECT_EQ(amplitude.Calls().size(), 1u);
    amplitude.Sdk().StopFailing();
    // The same call passes once the script is cleared, so the earlier throw came from the script
    // alone.
    EXPECT_NO_THROW(Engine::Amplitude::Instance()->SetUserId("1"));
    EXPECT_THROW(amplitude.Sdk().FailWith("Nope", nullptr), System::ArgumentException);
}

}  // namespace
}  // namespace Norvale::Analytics::Taggers

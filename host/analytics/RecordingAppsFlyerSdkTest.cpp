/*
 * Checks the recording AppsFlyer SDK through its list of calls, its journal file and its scripted
 * failures. CallEverything drives the six SDK methods in a fixed order, and the tests rely on that
 * order when they compare the list or pick journal lines by index. The last test goes through the
 * engine's facade instead, to show that installing the SDK is what connects the two.
 */
#include "host/analytics/RecordingAppsFlyerSdk.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/runtime/Exceptions.h"
#include "testing/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Norvale::Host {
namespace {

const std::string kDevKey = "Qx7Rk2PzLm9TvW4nB8cYdE";

std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// The position of a call here is its line in the journal: SetKey is 0, Start is 3 and LogRichEvent
// is 4. The key goes in twice, so both places that must redact it are exercised.
void CallEverything(Engine::IAppsFlyerSdk& sdk) {
    sdk.SetKey(kDevKey);
    sdk.SetDebugLogging(true);
    sdk.SetAppId("com.norvale.race");
    sdk.Start(kDevKey, "AppsFlyerTrackerCallbacks");
    sdk.LogRichEvent("af_purchase", {{"af_revenue", "0.99"}, {"af_quantity", "1"}});
    sdk.SetCustomerUserId("1234");
}

TEST(RecordingAppsFlyerSdkTest, RecordsEveryCallInOrder) {
    RecordingAppsFlyerSdk sdk;
    CallEverything(sdk);
    EXPECT_EQ(sdk.Calls(),
              (std::vector<AppsFlyerSdkCall>{
                  {"SetKey", {kDevKey}, {}},
                  {"SetDebugLogging", {"true"}, {}},
                  {"SetAppId", {"com.norvale.race"}, {}},
                  {"Start", {kDevKey, "AppsFlyerTrackerCallbacks"}, {}},
                  {"LogRichEvent", {"af_purchase"}, {{"af_revenue", "0.99"}, {"af_quantity", "1"}}},
                  {"SetCustomerUserId", {"1234"}, {}},
              }));
    sdk.ClearCalls();
    EXPECT_TRUE(sdk.Calls().empty());
}

TEST(RecordingAppsFlyerSdkTest, TheJournalHasALinePerCallAndNeverTheKey) {
    const Testing::TemporaryDirectory directory("appsflyer");
    const auto path = directory.Path() / "attribution.jsonl";
    {
        // The inner block closes this journal before the file is read and opened again below.
        RecordingAppsFlyerSdk sdk({.JournalFile = path});
        CallEverything(sdk);
    }
    const auto lines = Lines(path);
    ASSERT_EQ(lines.size(), 6u);
    for (const auto& line : lines) EXPECT_EQ(line.find(kDevKey), std::string::npos) << line;
    // Compared as parsed JSON, so member order does not matter here, but an unexpected "values"
    // member would still fail the test.
    EXPECT_EQ(nlohmann::json::parse(lines[0]),
              nlohmann::json::parse(R"({"call":"SetKey","arguments":["<redacted>"]})"));
    EXPECT_EQ(nlohmann::json::parse(lines[3]),
              nlohmann::json::parse(
                  R"({"call":"Start","arguments":["<redacted>","AppsFlyerTrackerCallbacks"]})"));
    // Compared as text, which also fixes the order: af_revenue stays before af_quantity as it was
    // passed, where sorted keys would swap them.
    EXPECT_EQ(
        lines[4],
        R"({"call":"LogRichEvent","arguments":["af_purchase"],"values":{"af_revenue":"0.99","af_quantity":"1"}})");

    // Opening the same file again must append, giving 6 + 1 = 7 lines. The object is still alive
    // when they are counted, so this also needs Record to flush.
    RecordingAppsFlyerSdk appended({.JournalFile = path});
    appended.SetCustomerUserId("5");
    EXPECT_EQ(Lines(path).size(), 7u);
}

TEST(RecordingAppsFlyerSdkTest, TheJournalIsAHostSetting) {
    EXPECT_FALSE(RecordingAppsFlyerSdkSettings::FromHostConfiguration().JournalFile.has_value());
    // The path is only carried in the settings here; no SDK is built, so no file is opened.
    const Engine::ScopedHostConfiguration configuration(
        Engine::HostConfiguration().With("appsFlyerJournal", "/tmp/attribution.jsonl"));
    EXPECT_EQ(RecordingAppsFlyerSdkSettings::FromHostConfiguration().JournalFile,
              std::filesystem::path("/tmp/attribution.jsonl"));
}

TEST(RecordingAppsFlyerSdkTest, AJournalThatCannotBeOpenedIsASetUpError) {
    const Testing::TemporaryDirectory directory("appsflyer");
    // The directory "missing" does not exist, and opening a stream for writing does not make it.
    EXPECT_THROW(RecordingAppsFlyerSdk({.JournalFile = directory.Path() / "missing" / "x.jsonl"}),
                 System::InvalidOperationException);
}

TEST(RecordingAppsFlyerSdkTest, ACallToldToFailIsRecordedAndThrowsUntilStopped) {
    RecordingAppsFlyerSdk sdk;
    sdk.FailWith("SetCustomerUserId", std::make_exception_ptr(std::runtime_error("offline")));
    EXPECT_THROW(sdk.SetCustomerUserId("1"), std::runtime_error);
    EXPECT_NO_THROW(sdk.SetAppId("a"));
    sdk.StopFailing();
    EXPECT_NO_THROW(sdk.SetCustomerUserId("2"));
    // The three are the failed SetCustomerUserId("1"), SetAppId("a") and SetCustomerUserId("2").
    EXPECT_EQ(sdk.Calls().size(), 3u);
    EXPECT_THROW(sdk.FailWith("Track", nullptr), System::ArgumentException);
}

TEST(RecordingAppsFlyerSdkTest, TheFacadeNeedsAnInstalledSdk) {
    EXPECT_THROW(Engine::AppsFlyer::SetAppId("a"), System::InvalidOperationException);
    const auto sdk = std::make_shared<RecordingAppsFlyerSdk>();
    {
        const Engine::ScopedAppsFlyerSdk scope(sdk);
        Engine::AppsFlyer::SetAppId("a");
    }
    // Leaving the scope empties the slot, while the test's own pointer keeps the SDK and its one
    // call readable.
    EXPECT_EQ(Engine::AppsFlyer::Slot().Current(), nullptr);
    EXPECT_EQ(sdk->Calls().size(), 1u);
}

}  // namespace
}  // namespace Norvale::Host

/*
 * Drives the recording reporter directly and through the engine's crash-reporting front, then
 * compares what it kept in memory and in its journal. Journal tests work in temporary directories
 * and parse the lines back as JSON, so they check content instead of exact formatting.
 */
#include "host/crash/RecordingCrashReporter.h"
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

const Engine::NonFatalError kError{"System::TimeoutException", "slow",
                                   "System::TimeoutException: slow", ""};

TEST(RecordingCrashReporterTest, RecordsEveryCallInOrderAlsoThroughTheEngineFront) {
    auto reporter = std::make_shared<RecordingCrashReporter>();
    // Without a reporter the front does nothing.
    EXPECT_NO_THROW(Engine::CrashReporting::RecordNonFatal(kError));
    {
        // The reporter is installed only inside this block. The call made before it must leave no
        // trace, which the exact comparison of two recorded calls confirms.
        const Engine::ScopedCrashReporter scope(reporter);
        Engine::CrashReporting::SetUserId("42");
        Engine::CrashReporting::RecordNonFatal(kError);
    }
    EXPECT_EQ(reporter->Calls(),
              (std::vector<CrashReporterCall>{
                  {"SetUserId", {"42"}},
                  {"RecordNonFatal", {kError.TypeName, kError.Message, kError.Description, ""}}}));
    EXPECT_EQ(reporter->NonFatalErrors(), std::vector<Engine::NonFatalError>{kError});
}

TEST(RecordingCrashReporterTest, TheJournalHoldsOneLinePerCall) {
    const Testing::TemporaryDirectory directory("crashes");
    const auto file = directory.Path() / "crashes.jsonl";
    {
        // The reporter is destroyed at the end of this block, closing the file before it is read.
        RecordingCrashReporter reporter({.JournalFile = file});
        reporter.SetUserId("42");
        reporter.RecordNonFatal(kError);
    }
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    // Compares the whole object, so an extra member would fail too; the order of members in the
    // line doesn't matter.
    EXPECT_EQ(lines[0], nlohmann::json({{"call", "SetUserId"}, {"userId", "42"}}));
    EXPECT_EQ(lines[1]["description"], kError.Description);
    EXPECT_EQ(lines[1]["typeName"], kError.TypeName);
}

TEST(RecordingCrashReporterTest, TheJournalIsAHostSettingAndMustOpen) {
    EXPECT_FALSE(RecordingCrashReporterSettings::FromHostConfiguration().JournalFile.has_value());
    // Only the settings are built from this path; no reporter is made, so the file isn't opened.
    const Engine::ScopedHostConfiguration configuration(
        Engine::HostConfiguration().With("crashReportJournal", "/tmp/crashes.jsonl"));
    EXPECT_EQ(RecordingCrashReporterSettings::FromHostConfiguration().JournalFile,
              std::filesystem::path("/tmp/crashes.jsonl"));
    const Testing::TemporaryDirectory directory("crashes");
    // Opening a file for writing doesn't create its parent directory, so the absent "missing"
    // folder makes the open fail.
    EXPECT_THROW(RecordingCrashReporter({.JournalFile = directory.Path() / "missing" / "x.jsonl"}),
                 System::InvalidOperationException);
}

// Sets a failure, then clears it with null. The count of 2 includes the call that threw, showing
// that recording comes before the failure.
TEST(RecordingCrashReporterTest, ACallToldToFailIsRecordedAndThrows) {
    RecordingCrashReporter reporter;
    reporter.FailWith(std::make_exception_ptr(std::runtime_error("offline")));
    EXPECT_THROW(reporter.RecordNonFatal(kError), std::runtime_error);
    reporter.FailWith(nullptr);
    EXPECT_NO_THROW(reporter.SetUserId("1"));
    EXPECT_EQ(reporter.Calls().size(), 2u);
}

}  // namespace
}  // namespace Norvale::Host

/*
 * Drives the static log facade end to end, from the call to the text on the console. In the
 * fixture a call only queues work; RunFrame hands that work to the logger, a pool thread writes
 * the line, and the console hook collects it under a mutex for the test to wait on. The settings
 * file is written by the tests that need it, so a test can also begin without one. Other tests
 * swap in a recording logger, or call the facade with no frame loop at all.
 */
#include "core/logger/Log.h"
#include "host/loop/ScopedFrameLoop.h"
#include "host/resources/FileResourceStore.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/resources/Resources.h"
#include "testing/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <mutex>

namespace Norvale::Logger {
namespace {

namespace fs = std::filesystem;

// The info and error filters are left out, so they keep their defaults and let lines through,
// while debug passes only tags that start with "norvale.web" in either case. The format has no
// timestamp, so whole lines can be compared exactly.
constexpr const char* kSettings = R"({
  "logFormatSettings": {"showCallerFullName": true, "messageFormat": "[{SEVERITY}] [{LOG_TAG}]: {MESSAGE}"},
  "debug": {"logAll": false, "tags": [{"tag": "norvale.web", "enable": true}]}
})";

// The facade against a frame loop on the virtual clock, the thread pool and a resources
// directory of its own.
class LogTest : public testing::Test {
  protected:
    void SetUp() override {
        store_ = std::make_unique<Engine::ScopedResourceStore>(
            std::make_shared<Host::FileResourceStore>(root_));
    }
    void TearDown() override { store_.reset(); }

    void WriteSettings() {
        fs::create_directories(root_ / "Logger");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a later frame reads it.
        std::ofstream(root_ / "Logger" / "LoggerSettings_Production.json") << kSettings;
    }

    // Runs the frame that hands queued calls to the logger, then waits (bounded: the writer is a
    // real pool thread) for `count` console lines.
    std::vector<std::string> LinesAfterAFrame(std::size_t count) {
        host_->RunFrame();
        std::unique_lock lock(mutex_);
        // The predicate is tested before sleeping, so lines that arrived earlier count. On a
        // timeout the lines so far are returned and the caller's size check fails; the copy is
        // made while the lock is still held.
        arrived_.wait_for(lock, std::chrono::seconds(5), [&] { return lines_.size() >= count; });
        return lines_;
    }

    const Testing::TemporaryDirectory directory_{"logger"};
    const fs::path root_ = directory_.Path();
    std::unique_ptr<Engine::ScopedResourceStore> store_;
    // Each test makes its logger afresh from its own settings.
    System::ScopedInstall<ILogger> logger_{Log::Slot(), nullptr};
    Host::ScopedFrameLoop host_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> lines_;
    // Declared last so that it is destroyed first, before the mutex, condition variable and vector
    // that its callback uses.
    Engine::LogHookSubscription hook_ =
        Engine::ConsoleLog::Subscribe([this](const Engine::LogMessage& m) {
            const std::lock_guard lock(mutex_);
            // The level goes in front of the text, so one comparison covers both, as in "Error
            // [ERROR] [Payments]: refused".
            lines_.push_back(std::string(Engine::ToString(m.Type)) + " " + m.Text);
            arrived_.notify_all();
        });
};

TEST_F(LogTest, LinesAreWrittenOffTheCallersTurnThroughTheSettingsAsset) {
    WriteSettings();
    Log::Debug("Norvale.Web.Client", "GET https://127.0.0.1/user/config");
    // Without a tag the line is filtered by its caller's full name, which starts with
    // "Norvale.Logger." and so fails the "norvale.web" prefix.
    Log::Debug("dropped by the debug filter");
    Log::Error("Payments", "refused");
    EXPECT_TRUE(lines_.empty());  // nothing happens within the call

    auto lines = LinesAfterAFrame(2);
    std::sort(lines.begin(), lines.end());  // pool threads may write in any order
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Error [ERROR] [Payments]: refused");
    EXPECT_EQ(lines[1], "Log [DEBUG] [Norvale.Web.Client]: GET https://127.0.0.1/user/config");
    EXPECT_TRUE(host_.UnhandledErrors().empty());
}

TEST_F(LogTest, AnUntaggedCallIsTaggedWithItsCallersTypeAndLine) {
    WriteSettings();
    // The log call must stay on the line directly after this one, because the expected tag ends in
    // that call's line number.
    const int line = __LINE__ + 1;
    Log::Info("from the test body");

    const auto lines = LinesAfterAFrame(1);
    ASSERT_EQ(lines.size(), 1u);
    // TEST_F turns the test into a class named fixture, "_", test name, "_Test", and the body is a
    // member of it; that class, with the unnamed namespace around it, is the caller's scope.
    EXPECT_EQ(lines[0],
              "Log [INFO] [Norvale.Logger.{anonymous}.LogTest_"
              "AnUntaggedCallIsTaggedWithItsCallersTypeAndLine_Test." +
                  std::to_string(line) + "]: from the test body");
}

TEST_F(LogTest, AMissingAssetDropsTheLineUntilTheAssetExists) {
    Log::Error("lost");
    // The settings are looked up within the frame, so the error can be checked at once, with no
    // wait for a pool thread.
    host_->RunFrame();
    EXPECT_TRUE(lines_.empty());
    ASSERT_EQ(host_.UnhandledErrors().size(), 1u);
    EXPECT_NE(
        host_.UnhandledErrors()[0].find(
            "LoggerSettings was not found in Assets/Resources/Logger/LoggerSettings_Production."),
        std::string::npos);

    // The failed attempt left no logger behind, so this second call looks for the asset again and
    // finds it. The error count below stays at 1, and "lost" is not written later.
    WriteSettings();
    Log::Error("kept");
    const auto lines = LinesAfterAFrame(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("kept"), std::string::npos);
    EXPECT_EQ(host_.UnhandledErrors().size(), 1u);
}

// Notes each call as "kind|tag|message|flag", where the flag is 1 when the caller's line number is
// positive and an untagged call leaves the tag empty: Info("t", "b") gives "I|t|b|1". The note is
// made when the method is called, not when the returned observable is subscribed to. The list has
// no lock, so it suits calls and checks made on one thread.
class RecordingLogger final : public ILogger {
  public:
    Reactive::Observable<Reactive::Unit> Debug(std::string m, LogCaller c) override {
        return Note("D", "", m, c);
    }
    Reactive::Observable<Reactive::Unit> Debug(std::string t, std::string m, LogCaller c) override {
        return Note("D", t, m, c);
    }
    Reactive::Observable<Reactive::Unit> Info(std::string m, LogCaller c) override {
        return Note("I", "", m, c);
    }
    Reactive::Observable<Reactive::Unit> Info(std::string t, std::string m, LogCaller c) override {
        return Note("I", t, m, c);
    }
    Reactive::Observable<Reactive::Unit> Error(std::string m, LogCaller c) override {
        return Note("E", "", m, c);
    }
    Reactive::Observable<Reactive::Unit> Error(std::string t, std::string m, LogCaller c) override {
        return Note("E", t, m, c);
    }
    std::vector<std::string> calls;

  private:
    Reactive::Observable<Reactive::Unit> Note(const char* kind, const std::string& tag,
                                              const std::string& m, const LogCaller& c) {
        calls.push_back(std::string(kind) + "|" + tag + "|" + m + "|" +
                        std::to_string(c.FileLineNumber() > 0));
        return Reactive::ReturnUnit();
    }
};

TEST_F(LogTest, SetLoggerReplacesTheProcessLoggerOnTheMainThread) {
    const auto logger = std::make_shared<RecordingLogger>();
    Log::SetLogger(logger);
    Log::Debug("a");
    Log::Info("t", "b");
    Log::Error("c");
    EXPECT_TRUE(logger->calls.empty());

    host_->RunFrame();
    // The calls reach the logger within the frame and in the order they were made, so the list is
    // compared without waiting or sorting.
    EXPECT_EQ(logger->calls, (std::vector<std::string>{"D||a|1", "I|t|b|1", "E||c|1"}));
    EXPECT_TRUE(host_.UnhandledErrors().empty());  // no settings asset needed
}

TEST(LogWithoutFrameLoopTest, ACallNeverFailsItsCallerAndSaysWhyTheLineIsLost) {
    // The test means something only while no frame loop is installed, so one left over from
    // elsewhere stops it here.
    ASSERT_FALSE(Norvale::Platform::HasFrameLoop());
    std::vector<Engine::LogMessage> heard;
    auto hook = Engine::ConsoleLog::Subscribe(
        [&](const Engine::LogMessage& message) { heard.push_back(message); });

    EXPECT_NO_THROW(Log::Info("tag", "nowhere to go"));

    // The report is made during the call itself, so it can be read straight away. It gives the
    // failure as an exception entry and does not repeat the lost message.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Type, Engine::LogType::Exception);
    EXPECT_EQ(heard[0].Text.find("nowhere to go"), std::string::npos);
}

}  // namespace
}  // namespace Norvale::Logger

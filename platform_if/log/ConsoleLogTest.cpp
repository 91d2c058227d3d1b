/*
 * Exercises the console log from end to end: messages go in through ConsoleLog, and the checks
 * look at what a recording backend was given and what subscribed hooks heard. The fixture puts
 * that backend in the process-wide slot for one test and restores the previous one afterwards.
 * Hooks live in a separate process-wide list, so each test holds its subscriptions in local
 * variables that unsubscribe on leaving scope.
 */
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {
namespace {

// Keeps a copy of each message in order of arrival. The mutex is needed because messages can be
// logged from several threads at once.
class RecordingBackend final : public ILogBackend {
  public:
    // A fixed text, whatever depth is asked for, lets a test tell a captured trace from the empty
    // one of a message logged without hooks.
    StackTrace CaptureStackTrace(int, int) const override { return "  at frame\n"; }
    void Write(const LogMessage& message) override {
        const std::lock_guard lock(mutex_);
        written_.push_back(message);
    }
    // Returns a copy made under the lock, so a test can inspect it while other threads still
    // write.
    std::vector<LogMessage> Written() const {
        const std::lock_guard lock(mutex_);
        return written_;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<LogMessage> written_;
};

class ConsoleLogTest : public testing::Test {
  protected:
    std::shared_ptr<RecordingBackend> backend_ = std::make_shared<RecordingBackend>();
    // Must be declared after backend_: members are initialised in order, and this one installs the
    // pointer that backend_ holds.
    System::ScopedInstall<ILogBackend> installed_{ConsoleLog::BackendSlot(), backend_};
};

TEST_F(ConsoleLogTest, EachLevelIsWrittenWithItsKind) {
    ConsoleLog::Info("i");
    ConsoleLog::Warning("w");
    ConsoleLog::Error("e");
    ConsoleLog::Assert("a");

    const auto written = backend_->Written();
    ASSERT_EQ(written.size(), 4u);
    EXPECT_EQ(written[0].Type, LogType::Log);
    EXPECT_EQ(written[1].Type, LogType::Warning);
    EXPECT_EQ(written[2].Type, LogType::Error);
    EXPECT_EQ(written[3].Type, LogType::Assert);
    EXPECT_EQ(written[2].Text, "e");
    // Without a hook nobody needs the stack, so none is captured.
    EXPECT_EQ(written[0].StackTrace, "");
}

TEST_F(ConsoleLogTest, ExceptionNamesTheFailureTypeAndMessage) {
    ConsoleLog::Exception(std::make_exception_ptr(System::InvalidOperationException("boom")));
    // A null exception_ptr has no type or message to report, so a fixed text is written instead of
    // failing.
    ConsoleLog::Exception(nullptr);

    const auto written = backend_->Written();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].Type, LogType::Exception);
    EXPECT_EQ(written[0].Text, "System::InvalidOperationException: boom");
    EXPECT_EQ(written[1].Text, "Null exception");
}

TEST_F(ConsoleLogTest, HookHearsEveryMessageOnTheLoggingThreadWithItsStack) {
    std::vector<std::pair<LogMessage, std::thread::id>> heard;
    std::mutex mutex;
    auto hook = ConsoleLog::Subscribe([&](const LogMessage& message) {
        const std::lock_guard lock(mutex);
        heard.emplace_back(message, std::this_thread::get_id());
    });

    // Written by the worker and read here only after join, which orders the two accesses without a
    // lock.
    std::thread::id workerId;
    std::thread worker([&] {
        workerId = std::this_thread::get_id();
        ConsoleLog::Warning("from worker");
    });
    // Joining before the next message fixes the order, so heard[0] is the worker's and heard[1] is
    // this thread's.
    worker.join();
    ConsoleLog::Error("from main");

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first.Text, "from worker");
    EXPECT_EQ(heard[0].first.Type, LogType::Warning);
    EXPECT_EQ(heard[0].second, workerId);
    EXPECT_EQ(heard[1].second, std::this_thread::get_id());
    EXPECT_EQ(heard[1].first.StackTrace, "  at frame\n");
}

TEST_F(ConsoleLogTest, DisposedOrDestroyedHookHearsNothingMore) {
    int first = 0;
    int second = 0;
    auto kept = ConsoleLog::Subscribe([&](const LogMessage&) { ++first; });
    {
        auto scoped = ConsoleLog::Subscribe([&](const LogMessage&) { ++second; });
        ConsoleLog::Info("both");
    }
    // The inner scope has ended, so only the first hook is left. It hears "both" and this message,
    // making 2; the second heard only "both", making 1. The backend writes all three, hooks or
    // not.
    ConsoleLog::Info("first only");
    kept.Dispose();
    ConsoleLog::Info("nobody");

    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(backend_->Written().size(), 3u);
}

TEST_F(ConsoleLogTest, HookThatLogsIsWrittenButNotHeardAgain) {
    int heard = 0;
    // Logs from inside its own delivery. Without the per-thread delivery flag in
    // ConsoleLog::Write, each echo would call the hook again without end.
    auto hook = ConsoleLog::Subscribe([&](const LogMessage& message) {
        ++heard;
        ConsoleLog::Info("echo of " + message.Text);
    });

    ConsoleLog::Info("x");

    EXPECT_EQ(heard, 1);
    const auto written = backend_->Written();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1].Text, "echo of x");
}

TEST_F(ConsoleLogTest, FailingHookDoesNotStopTheOthers) {
    int heard = 0;
    // Subscribed before the counting hook, and hooks run in subscription order, so the exception
    // is thrown while the other hook is still waiting for its turn.
    auto failing =
        ConsoleLog::Subscribe([](const LogMessage&) { throw std::runtime_error("bad"); });
    auto counting = ConsoleLog::Subscribe([&](const LogMessage&) { ++heard; });

    EXPECT_NO_THROW(ConsoleLog::Error("e"));
    EXPECT_EQ(heard, 1);
}

TEST_F(ConsoleLogTest, ManyThreadsLoggingWhileHooksComeAndGoLoseNothing) {
    std::atomic<int> heard = 0;
    // Subscribed before any logger starts, so every list snapshot the loggers take contains this
    // hook.
    auto hook = ConsoleLog::Subscribe([&](const LogMessage&) { ++heard; });
    constexpr int threads = 4;
    constexpr int perThread = 500;

    std::vector<std::thread> loggers;
    for (int t = 0; t < threads; ++t) {
        loggers.emplace_back([] {
            for (int i = 0; i < perThread; ++i) ConsoleLog::Info("line");
        });
    }
    // Each pass publishes two new hook lists, one on subscribing and one when the variable is
    // destroyed, while the loggers read theirs. The expected total stays 4 * 500 = 2000.
    for (int i = 0; i < 100; ++i) {
        auto transient = ConsoleLog::Subscribe([](const LogMessage&) {});
    }
    for (auto& logger : loggers) logger.join();

    EXPECT_EQ(heard.load(), threads * perThread);
    EXPECT_EQ(backend_->Written().size(), static_cast<std::size_t>(threads * perThread));
}

}  // namespace
}  // namespace Engine

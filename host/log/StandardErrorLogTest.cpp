/*
 * Checks the log through a pipe in place of standard error: once by writing to the backend
 * directly, for the exact text of each severity, and once through Engine::ConsoleLog, for the
 * stack trace a subscriber gets.
 */
#include "host/log/StackTrace.h"
#include "host/log/StandardErrorLog.h"
#include "platform_if/log/ConsoleLog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <string>

namespace Norvale::Host {
namespace {

// Stops at end of file or on an error. The caller must close the write end first, or the last read
// would block waiting for more.
std::string ReadAll(int fd) {
    std::string text;
    std::array<char, 4096> buffer{};
    ssize_t count = 0;
    while ((count = ::read(fd, buffer.data(), buffer.size())) > 0) {
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return text;
}

TEST(StandardErrorLogTest, WritesOneLinePerMessageWithItsSeverity) {
    std::array<int, 2> pipe{};
    ASSERT_EQ(::pipe(pipe.data()), 0);
    {
        StandardErrorLog log(pipe[1]);
        log.Write({"ready", "", Engine::LogType::Log});
        log.Write({"careful", "", Engine::LogType::Warning});
        log.Write({"broken", "", Engine::LogType::Error});
        log.Write({"Foo: bar", "", Engine::LogType::Exception});
        log.Write({"false", "", Engine::LogType::Assert});
    }
    ::close(pipe[1]);
    EXPECT_EQ(ReadAll(pipe[0]),
              "[INFO] ready\n[WARNING] careful\n[ERROR] broken\n[EXCEPTION] Foo: bar\n"
              "[ASSERT] false\n");
    ::close(pipe[0]);
}

TEST(StandardErrorLogTest, HookGetsTheStackOfTheLoggingThread) {
    std::array<int, 2> pipe{};
    ASSERT_EQ(::pipe(pipe.data()), 0);
    std::string stack;
    {
        System::ScopedInstall log(Engine::ConsoleLog::BackendSlot(),
                                  std::make_shared<StandardErrorLog>(pipe[1]));
        // Copying the trace into a string keeps it for the checks after the message is gone.
        auto hook = Engine::ConsoleLog::Subscribe(
            [&](const Engine::LogMessage& message) { stack = message.StackTrace; });
        Engine::ConsoleLog::Error("with stack");
    }
    ::close(pipe[1]);
    ::close(pipe[0]);

    // Each line of a named trace starts this way, so one match shows that a stack was captured.
    EXPECT_NE(stack.find("  at "), std::string::npos);
    // Frames of the log machinery itself are left out: the first one is the test body.
    EXPECT_EQ(stack.find("CaptureStackTrace"), std::string::npos);
}

}  // namespace
}  // namespace Norvale::Host

/*
 * Follows one exception, thrown by an item queued on a virtual frame loop, through the
 * unhandled-error handler and the console log to the two places it must reach: a log subscriber
 * and the file descriptor.
 */
#include "host/log/ConsoleLogSetup.h"
#include "host/loop/FrameLoop.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/Exceptions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>

namespace Norvale::Host {
namespace {

TEST(ConsoleLogSetupTest, ErrorsThatReachNoHandlerBecomeExceptionMessages) {
    std::array<int, 2> pipe{};
    ASSERT_EQ(::pipe(pipe.data()), 0);
    std::vector<Engine::LogMessage> heard;
    {
        // Gone at the end of this block, before the pipe's write end is closed under it.
        const ConsoleLogSetup console(pipe[1]);
        auto hook = Engine::ConsoleLog::Subscribe(
            [&](const Engine::LogMessage& message) { heard.push_back(message); });
        const auto loop = FrameLoop::CreateVirtual();
        loop->Post([] { throw System::InvalidOperationException("queued item failed"); });
        loop->RunFrame();  // the frame goes on; the failure is logged
    }
    ::close(pipe[1]);
    // One read is enough: the line is already in the pipe and fits in 512 bytes.
    std::array<char, 512> buffer{};
    const auto count = ::read(pipe[0], buffer.data(), buffer.size());
    ::close(pipe[0]);

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Type, Engine::LogType::Exception);
    EXPECT_EQ(heard[0].Text, "System::InvalidOperationException: queued item failed");
    ASSERT_GT(count, 0);
    EXPECT_EQ(std::string(buffer.data(), static_cast<std::size_t>(count)),
              "[EXCEPTION] System::InvalidOperationException: queued item failed\n");
}

}  // namespace
}  // namespace Norvale::Host

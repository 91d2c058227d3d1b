/*
 * Checks when and how often a trace is named, using a symbolizer that counts its calls and reports
 * how many addresses it received. The fixture resets that count around each test.
 */
#include "platform_if/log/StackTrace.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace Engine {
namespace {

// Global because a Symbolizer is a plain function pointer and cannot capture state; atomic because
// readers on several threads may reach it.
std::atomic<int> namings{0};

std::string CountingSymbolizer(std::span<void* const> frames) {
    ++namings;
    return "  at " + std::to_string(frames.size()) + " frames\n";
}

class StackTraceTest : public testing::Test {
  protected:
    StackTraceTest() { namings = 0; }
    ~StackTraceTest() override { namings = 0; }

    // Made-up addresses are enough, since neither the trace nor the counting symbolizer
    // dereferences them.
    std::array<void*, 3> frames_{reinterpret_cast<void*>(0x10), reinterpret_cast<void*>(0x20),
                                 reinterpret_cast<void*>(0x30)};
};

TEST_F(StackTraceTest, AddressesAreNamedOnlyAtTheFirstReadOnceForEveryCopy) {
    const StackTrace trace(frames_, &CountingSymbolizer);
    StackTrace copy = trace;
    EXPECT_EQ(namings, 0);

    EXPECT_EQ(copy.Text(), "  at 3 frames\n");
    // Reads through the implicit string conversion, and the next check but one through operator==.
    // With Text() on the copy that makes three ways of reading, yet one naming.
    const std::string& text = trace;
    EXPECT_EQ(text, "  at 3 frames\n");
    EXPECT_TRUE(trace == "  at 3 frames\n");
    EXPECT_EQ(namings, 1);
}

TEST_F(StackTraceTest, ReadersOnSeveralThreadsShareOneNaming) {
    const StackTrace trace(frames_, &CountingSymbolizer);
    std::vector<std::thread> readers;
    std::atomic<int> agreed{0};
    for (int i = 0; i < 8; ++i) {
        // Each thread captures its own copy of the trace, so the single naming has to come from
        // the block the copies share.
        readers.emplace_back([trace, &agreed] {
            if (trace.Text() == "  at 3 frames\n") ++agreed;
        });
    }
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(agreed, 8);
    EXPECT_EQ(namings, 1);
}

TEST_F(StackTraceTest, GivenTextAndEmptyTracesNeedNoSymbolizer) {
    struct Case {
        StackTrace Trace;
        std::string Text;
    };
    const std::vector<Case> cases = {
        {StackTrace(), ""},
        {StackTrace("  at frame\n"), "  at frame\n"},
        {StackTrace(std::string()), ""},
        {StackTrace(std::span<void* const>(), &CountingSymbolizer), ""},
        {StackTrace(frames_, nullptr), ""},
    };
    // The last two cases each lack one half, the addresses or the symbolizer, and both read as
    // empty without a naming.
    for (const auto& c : cases) EXPECT_EQ(c.Trace.Text(), c.Text);
    EXPECT_EQ(namings, 0);
}

// More frames than a trace keeps are cut at the outermost end.
TEST_F(StackTraceTest, ADeeperStackKeepsItsInnermostFrames) {
    // 64 + 10 = 74 addresses go in, and the symbolizer is handed 64.
    std::vector<void*> deep(StackTrace::MaxFrames + 10, reinterpret_cast<void*>(0x40));
    EXPECT_EQ(StackTrace(deep, &CountingSymbolizer).Text(),
              "  at " + std::to_string(StackTrace::MaxFrames) + " frames\n");
}

}  // namespace
}  // namespace Engine

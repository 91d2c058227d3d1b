/*
 * Most tests pass a literal command line to the constructor and read it back through the getters;
 * the last one replaces the platform's system information instead. The default "?" stands out from
 * real values, so it shows that an option is absent, not empty.
 */
#include "platform_if/device/SystemInfo.h"
#include "platform_if/runtime/Exceptions.h"
#include "toolkit/util/Arguments.h"

#include <gtest/gtest.h>

namespace Norvale {
namespace {

TEST(ArgumentsTest, OptionsTakeTheFollowingValueUnlessItIsAnotherOption) {
    const Arguments arguments({"program", "-level", "3", "-debug", "-name", "x"});
    EXPECT_EQ(arguments.GetString("level", "?"), "3");
    EXPECT_EQ(arguments.GetString("debug", "?"), "");
    EXPECT_EQ(arguments.GetString("name", "?"), "x");
    // The program's name and the values themselves must not turn into options.
    EXPECT_EQ(arguments.GetString("program", "?"), "?");
    EXPECT_EQ(arguments.GetString("3", "?"), "?");
    EXPECT_EQ(arguments.GetString("x", "?"), "?");
    EXPECT_TRUE(arguments.GetBool("debug"));
    EXPECT_FALSE(arguments.GetBool("verbose"));
}

// "-5" becomes an option named 5, leaving offset empty. Of two dashes only the first is removed,
// hence the name "-level".
TEST(ArgumentsTest, AValueStartingWithADashIsAnotherOption) {
    const Arguments arguments({"program", "-offset", "-5", "--level", "2"});
    EXPECT_EQ(arguments.GetString("offset", "?"), "");
    EXPECT_TRUE(arguments.GetBool("5"));
    EXPECT_EQ(arguments.GetString("-level", "?"), "2");
}

// The negative numbers start with a blank because a leading dash would make them options. One
// above the largest 32-bit value gives 0, not a wrapped or clamped number.
TEST(ArgumentsTest, GetIntParsesDecimalIntegersAndGivesZeroForTheRest) {
    const struct {
        const char* value;
        std::int32_t expected;
    } cases[] = {
        {"42", 42},
        {" 7 ", 7},
        {"+8", 8},
        {"\t-9\n", -9},
        {"2147483647", 2147483647},
        {" -2147483648", -2147483647 - 1},
        {"2147483648", 0},
        {"", 0},
        {"abc", 0},
        {"4x", 0},
        {"0x10", 0},
        {"1 2", 0},
        {"+-3", 0},
        {"3.5", 0},
    };
    for (const auto& c : cases) {
        const Arguments arguments({"program", "-n", c.value});
        // The default of 99 is no case's expected result, so a 0 must come from failed parsing and
        // not from a missing option.
        EXPECT_EQ(arguments.GetInt("n", 99), c.expected) << '"' << c.value << '"';
    }
    EXPECT_EQ(Arguments({"program", "-n"}).GetInt("n", 99), 0);
    EXPECT_EQ(Arguments({"program"}).GetInt("n", 99), 99);
}

// The second "-a" has no value, yet it is refused: the name alone decides.
TEST(ArgumentsTest, AnOptionGivenTwiceIsRefused) {
    EXPECT_THROW(Arguments({"program", "-a", "1", "-a"}), System::DuplicateKeyException);
}

TEST(ArgumentsTest, KVPAndIsArg) {
    EXPECT_EQ(Arguments::KVP("k", "v"), (std::pair<std::string, std::string>("k", "v")));
    EXPECT_TRUE(Arguments::IsArg("-x"));
    EXPECT_FALSE(Arguments::IsArg("x-"));
    EXPECT_FALSE(Arguments::IsArg(""));
}

// Supplies a fixed command line, program name first as on a real platform; the other answers are
// only there to complete the interface.
class CommandLine final : public Engine::ISystemInfo {
  public:
    Engine::RuntimePlatform Platform() const override { return Engine::RuntimePlatform::Linux; }
    std::string OperatingSystem() const override { return {}; }
    std::string DeviceModel() const override { return {}; }
    std::vector<std::string> CommandLineArguments() const override {
        return {"client", "-server", "127.0.0.1"};
    }
};

TEST(ArgumentsTest, TheDefaultConstructorReadsThePlatformsCommandLine) {
    // The replacement has to be in place before Arguments is built, since the constructor reads
    // the command line at once.
    const Engine::ScopedSystemInfo scope(std::make_shared<CommandLine>());
    EXPECT_EQ(Arguments().GetString("server", ""), "127.0.0.1");
}

}  // namespace
}  // namespace Norvale

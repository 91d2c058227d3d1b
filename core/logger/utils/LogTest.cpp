/*
 * Checks the instance logger through the console's own hook, and the composite formatter directly.
 * The fixture gives the logger a fixed clock and records each console line with "E " or "I " in
 * front, so a test can compare level, time, project, type and order in one go. The formatter tests
 * run over tables of accepted and refused formats.
 */
#include "core/logger/utils/CompositeFormat.h"
#include "core/logger/utils/Log.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/Exceptions.h"

#include <gtest/gtest.h>

namespace Norvale::Utils {
namespace {

struct Foo {};
struct Bar {};
// The virtual destructor makes Base polymorphic; without it, typeid on a Base reference would give
// Base and not Derived.
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};

// Builds the time from local fields, since the logger prints local time; the expected text then
// does not depend on the machine's time zone.
std::chrono::system_clock::time_point At(int h, int m, int s, int ms) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 15;
    local.tm_hour = h;
    local.tm_min = m;
    local.tm_sec = s;
    // A negative value lets mktime work out whether daylight saving applies.
    local.tm_isdst = -1;
    // time_t carries whole seconds here, so the milliseconds are added afterwards.
    return std::chrono::system_clock::from_time_t(std::mktime(&local)) +
           std::chrono::milliseconds(ms);
}

class MinimalLogTest : public testing::Test {
  protected:
    // Declared before hook_, whose callback appends to it, so it is constructed earlier and
    // destroyed later.
    std::vector<std::string> lines_;
    Engine::LogHookSubscription hook_ =
        Engine::ConsoleLog::Subscribe([this](const Engine::LogMessage& m) {
            lines_.push_back((m.Type == Engine::LogType::Error ? "E " : "I ") + m.Text);
        });
    Log log_{"Shop", [] { return At(9, 5, 3, 120); }};
};

TEST_F(MinimalLogTest, LinesCarryTimeProjectAndTypeOnTheCallingThread) {
    log_.Info(typeid(Foo), "opened");
    log_.Error(Foo{}, "failed");
    const Derived derived;
    // The static type is Base, so the expected "Derived" shows that the name comes from the
    // runtime type.
    const Base& base = derived;
    log_.Info(base, "dynamic type");

    EXPECT_EQ(lines_,
              (std::vector<std::string>{"I 09:05:03.120 >> Shop >> Foo >> opened",
                                        "E 09:05:03.120 >> Shop >> Foo >> failed",
                                        "I 09:05:03.120 >> Shop >> Derived >> dynamic type"}));
}

// Foo's Info line is stopped by the state, Bar's passes through its debug entry, and Foo's Error
// passes because errors do not look at the state.
TEST_F(MinimalLogTest, TheErrorStateSilencesInfoExceptForDebugClasses) {
    log_.SetLogState(Log::State::Error);
    log_.DebugClass<Bar>();
    log_.Info(typeid(Foo), "hidden");
    log_.Info(typeid(Bar), "shown");
    log_.Error(typeid(Foo), "error");
    EXPECT_EQ(lines_, (std::vector<std::string>{"I 09:05:03.120 >> Shop >> Bar >> shown",
                                                "E 09:05:03.120 >> Shop >> Foo >> error"}));
}

TEST_F(MinimalLogTest, IgnoredAndDisabledLoggingKeepOnlyDebugClassInfo) {
    log_.IgnoreClass<Foo>();
    log_.Info(typeid(Foo), "ignored");
    log_.Error(typeid(Foo), "ignored");
    log_.DebugClass<Bar>();
    // From here Bar's Error is dropped, as errors ask only whether the type is ignored, while its
    // Info still passes because the debug entry is looked up first.
    log_.DisableLog();
    log_.Error(typeid(Bar), "disabled");
    log_.Info(typeid(Bar), "still shown");
    EXPECT_EQ(lines_, (std::vector<std::string>{"I 09:05:03.120 >> Shop >> Bar >> still shown"}));
}

TEST_F(MinimalLogTest, FormatsExpandOrReportTheirError) {
    log_.Info(typeid(Foo), "{0} of {1}", 3, std::string("5"));
    // The placeholder has no closing brace, so the whole message is replaced by the error text and
    // "unclosed" does not appear.
    log_.Error(typeid(Foo), "unclosed {0", 1);
    // The exception's message travels as plain text without arguments, so it is not parsed as a
    // format.
    log_.Exception(Foo{}, System::InvalidOperationException("broken"));

    ASSERT_EQ(lines_.size(), 3u);
    EXPECT_EQ(lines_[0], "I 09:05:03.120 >> Shop >> Foo >> 3 of 5");
    EXPECT_EQ(lines_[1],
              "E 09:05:03.120 >> Shop >> Foo >> FORMAT ERROR='format' Input string was "
              "not in a correct format.");
    EXPECT_EQ(lines_[2], "E 09:05:03.120 >> Shop >> Foo >> broken");
}

TEST(CompositeFormatTest, ExpandsItemsAndRefusesMalformedFormats) {
    const std::vector<std::string> args{"a", "bc"};
    const struct {
        const char* format;
        // Null marks a format that must throw.
        const char* expected;
    } good[] = {
        {"{0}{1}", "abc"},  {"{1} {0}", "bc a"},  {"{{{0}}}", "{a}"},
        {"{0,3}|", "  a|"}, {"{1,-4}|", "bc  |"}, {"{0:N2}", "a"},
        {"{ 0}", nullptr},  {"{0 }", "a"},        {"plain", "plain"},
        {"", ""},
    };
    for (const auto& c : good) {
        if (!c.expected) {
            EXPECT_THROW(CompositeFormat(c.format, args), System::FormatException) << c.format;
            continue;
        }
        EXPECT_EQ(CompositeFormat(c.format, args), c.expected) << c.format;
    }
    // Each entry breaks one rule, such as a lone brace, a missing number or a brace inside the
    // format part.
    for (const char* bad : {"{", "}", "{0", "{x}", "{0,}", "{0:{}", "a}b", "{}"}) {
        EXPECT_THROW(CompositeFormat(bad, args), System::FormatException) << bad;
    }
    // With two arguments, 2 is the first index past the end. Malformed formats throw the same
    // type, so the message is compared to tell the two apart.
    try {
        CompositeFormat("{2}", args);
        FAIL();
    } catch (const System::FormatException& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Index (zero based) must be greater than or equal to zero and less than the size "
                  "of the argument list.");
    }
}

}  // namespace
}  // namespace Norvale::Utils

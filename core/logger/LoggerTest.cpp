/*
 * Tests the parts behind the log facade one by one: the tag filter, the validator over three
 * filters, the formatter, the logger that joins them, the settings asset and the colour table. The
 * logger tests build a VantaLogger from a real validator and formatter, subscribe to the
 * observable each call returns, and read the result from a console hook. An immediate scheduler
 * and a fixed clock take threads and time out of the picture, so lines can be compared exactly and
 * in order.
 */
#include "core/logger/DefaultLogFormatterService.h"
#include "core/logger/LogTagValidatorService.h"
#include "core/logger/LoggerSettings.h"
#include "core/logger/TagColors.h"
#include "core/logger/VantaLogger.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace Norvale::Web::Client {
// Empty types that serve only for their names: this one falls under the "norvale.web" prefix and
// Cart does not, so one filter can keep one caller and drop the other.
struct Sender {};
}  // namespace Norvale::Web::Client
namespace Norvale::Shop {
struct Cart {};
}  // namespace Norvale::Shop

namespace Norvale::Logger {
namespace {

using Settings::LogFormatSettings;
using Settings::SeveritySettings;
using Settings::TagSettings;
using Severities::Severity;

// Lines the console log receives, with their level.
class ConsoleLines {
  public:
    ConsoleLines()
        : hook_(Engine::ConsoleLog::Subscribe([this](const Engine::LogMessage& message) {
              const std::lock_guard lock(mutex_);
              lines_.push_back(message);
              arrived_.notify_all();
          })) {}

    std::vector<Engine::LogMessage> Lines() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }

    // Waits (at most 5 s: the writer is a real thread-pool thread) for `count` lines.
    std::vector<Engine::LogMessage> WaitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, std::chrono::seconds(5), [&] { return lines_.size() >= count; });
        return lines_;
    }

  private:
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Engine::LogMessage> lines_;
    // Declared last, so the callback cannot run before the mutex, condition variable and list
    // exist, and the subscription is destroyed before them.
    Engine::LogHookSubscription hook_;
};

SeveritySettings Filter(bool logAll, std::vector<TagSettings> tags) {
    SeveritySettings settings("Debug");
    settings.LogAll = logAll;
    settings.Tags = std::move(tags);
    return settings;
}

// LogAll passes a tag with no entries at all. An enabled entry with an empty prefix matches
// nothing, not even an empty tag, and a prefix longer than the tag fails. A disabled entry is
// skipped without ending the search, so "NORV" still matches after a disabled "x".
TEST(SeveritySettingsTest, TagsPassByCaseInsensitivePrefixOfEnabledEntries) {
    const struct {
        SeveritySettings settings;
        const char* tag;
        bool passes;
    } cases[] = {
        {Filter(true, {}), "anything", true},
        {Filter(false, {{"norvale.web", true}}), "Norvale.Web.Client", true},
        {Filter(false, {{"norvale.web", true}}), "Norvale.Shop.Cart.12", false},
        {Filter(false, {{"norvale.web", false}}), "Norvale.Web.Client", false},
        {Filter(false, {{"", true}}), "Norvale.Web.Client", false},
        {Filter(false, {{"", true}}), "", false},
        {Filter(false, {{"Norvale", true}}), "norvale.shop.cart.3", true},
        {Filter(false, {{"x", false}, {"NORV", true}}), "Norvale", true},
        {Filter(false, {{"Norvale.Web.Client.Extra", true}}), "Norvale.Web.Client", false},
    };
    // The tag is printed on failure to show which row of the table broke.
    for (const auto& c : cases) EXPECT_EQ(c.settings.HasTag(c.tag), c.passes) << c.tag;
}

TEST(SeveritySettingsTest, AddAndRemoveTags) {
    SeveritySettings settings("Info");
    settings.AddTag({"a", true});
    settings.AddTag({"b", true});
    settings.AddTag({"a", true});
    // Only the first matching entry goes: "a", "b", "a" becomes "b", "a", which is why the first
    // entry is then "b". Removing an entry that is not there changes nothing.
    settings.RemoveTag({"a", true});
    ASSERT_EQ(settings.Tags.size(), 2u);
    EXPECT_EQ(settings.Tags[0].Tag, "b");
    settings.RemoveTag({"missing", true});
    EXPECT_EQ(settings.Tags.size(), 2u);
}

TEST(LogTagValidatorServiceTest, ASeverityIsEnabledByLogAllOrAnyEnabledEntry) {
    // In order, the debug, info and error filters: an enabled entry with an empty prefix, no
    // entries, and a disabled entry. Only the first counts as enabled.
    const LogTagValidatorService validator(Filter(false, {{"", true}}), Filter(false, {}),
                                           Filter(false, {{"x", false}}));
    EXPECT_TRUE(validator.IsSeverityEnabled(Severity::Debug));
    EXPECT_FALSE(validator.IsSeverityEnabled(Severity::Info));
    EXPECT_FALSE(validator.IsSeverityEnabled(Severity::Error));
    // The same debug filter that was just reported as enabled still refuses a tag, since an empty
    // prefix matches nothing; the two checks answer different questions.
    EXPECT_FALSE(validator.IsAllowedToLog("anything", Severity::Debug));

    // Both 3 and -1 lie outside the enumeration, and each of the two queries must refuse such a
    // value rather than fall back to some filter.
    const auto outside = static_cast<Severity>(3);
    EXPECT_THROW(validator.IsSeverityEnabled(outside), System::ArgumentOutOfRangeException);
    try {
        validator.IsAllowedToLog("t", static_cast<Severity>(-1));
        FAIL();
    } catch (const System::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "severity");
    }
}

// Builds the instant at which local clocks show the given time, so the expected "[14:03:27]" holds
// in whatever time zone the test runs. `tm_year` counts from 1900 and `tm_mon` from 0, so 11 is
// December; -1 for `tm_isdst` lets `mktime` work out daylight saving itself.
std::chrono::system_clock::time_point AtLocal(int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 27;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// The message is filled in last, so placeholder text inside a message is left as it is, while
// "{MESSAGE}" inside a tag is replaced. Changing the order of the replacements would change both
// results.
TEST(DefaultLogFormatterServiceTest, FillsThePlaceholdersInOrder) {
    const auto at = [] { return AtLocal(14, 3, 27); };
    const DefaultLogFormatterService standard(
        LogFormatSettings(true, "[{TIMESTAMP}] [{SEVERITY}] [{LOG_TAG}]: {MESSAGE}"), at);
    LogCaller tagged = LogCaller::Of<Web::Client::Sender>(12);
    tagged.SetTag("Norvale.Web.Client");

    EXPECT_EQ(standard.FormatLog(tagged, "GET /user/config {LOG_TAG}", Severity::Debug),
              "[14:03:27] [DEBUG] [Norvale.Web.Client]: GET /user/config {LOG_TAG}");
    EXPECT_EQ(standard.FormatLog(tagged, "m", Severity::Info),
              "[14:03:27] [INFO] [Norvale.Web.Client]: m");
    EXPECT_EQ(standard.FormatLog(tagged, "m", Severity::Error),
              "[14:03:27] [ERROR] [Norvale.Web.Client]: m");

    LogCaller odd = LogCaller::Of<Shop::Cart>(5);
    odd.SetTag("tag-{MESSAGE}");
    // Once the tag is in, the line holds "[tag-{MESSAGE}]: {MESSAGE}", and the last step replaces
    // both occurrences with "hi".
    EXPECT_EQ(standard.FormatLog(odd, "hi", Severity::Info), "[14:03:27] [INFO] [tag-hi]: hi");

    // A format without placeholders comes out unchanged, and the message does not appear.
    const DefaultLogFormatterService plain(LogFormatSettings(false, "no placeholders"), at);
    EXPECT_EQ(plain.FormatLog(tagged, "whatever", Severity::Error), "no placeholders");

    const DefaultLogFormatterService shortName(LogFormatSettings(false, "{LOG_TAG}|{LOG_TAG}"), at);
    // No tag is set and the full-name flag is off, so the tag falls back to the short type name
    // and line, filled in at both places.
    EXPECT_EQ(shortName.FormatLog(LogCaller::Of<Shop::Cart>(5), "", Severity::Info),
              "Cart.5|Cart.5");
}

class VantaLoggerTest : public testing::Test {
  protected:
    // Info and error let everything through unless a test says otherwise. The immediate scheduler
    // does the work inside Subscribe on the test's own thread, and the format leaves out the time
    // because no fixed clock is passed here.
    VantaLogger Logger(SeveritySettings debug, SeveritySettings info = Filter(true, {}),
                       SeveritySettings error = Filter(true, {})) {
        return VantaLogger(std::make_shared<LogTagValidatorService>(
                               std::move(debug), std::move(info), std::move(error)),
                           std::make_shared<DefaultLogFormatterService>(
                               LogFormatSettings(false, "[{SEVERITY}] [{LOG_TAG}]: {MESSAGE}")),
                           Reactive::Schedulers::Immediate());
    }

    // Subscribing is what makes the line happen. Completion is checked right after Subscribe, so
    // this works only with a scheduler that finishes the work within that call. A line dropped by
    // the filter must complete as well.
    static void Run(Reactive::Observable<Reactive::Unit> line) {
        bool completed = false;
        line.Subscribe([](const Reactive::Unit&) {},
                       [](std::exception_ptr e) { std::rethrow_exception(e); },
                       [&] { completed = true; });
        EXPECT_TRUE(completed);
    }

    ConsoleLines console_;
};

TEST_F(VantaLoggerTest, WritesFilteredLinesAtTheirConsoleLevels) {
    auto logger = Logger(Filter(false, {{"norvale.web", true}}));

    Run(logger.Debug("Norvale.Web.Client", "request", LogCaller::Of<Web::Client::Sender>(3)));
    // The filter sees "Norvale.Shop.Cart.9", the caller's full name and line, which does not start
    // with "norvale.web".
    Run(logger.Debug("dropped: untagged from outside Norvale.Web", LogCaller::Of<Shop::Cart>(9)));
    Run(logger.Debug("kept: untagged from inside", LogCaller::Of<Web::Client::Sender>(4)));
    Run(logger.Info("info line", LogCaller::Of<Shop::Cart>(10)));
    Run(logger.Error("Payments", "error line", LogCaller::Of<Shop::Cart>(11)));
    // An empty tag is not the same as no tag: the name is then chosen by the full-name flag, which
    // is off here, giving "Cart.12" instead of "Norvale.Shop.Cart.12".
    Run(logger.Info("", "empty tag", LogCaller::Of<Shop::Cart>(12)));

    const auto lines = console_.Lines();
    // Six calls were made and the second was filtered out, so the indexes below are one behind
    // from the third call on.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].Text, "[DEBUG] [Norvale.Web.Client]: request");
    EXPECT_EQ(lines[0].Type, Engine::LogType::Log);
    // The untagged form is tagged with the full name, whatever the full-name flag says.
    EXPECT_EQ(lines[1].Text, "[DEBUG] [Norvale.Web.Client.Sender.4]: kept: untagged from inside");
    EXPECT_EQ(lines[2].Text, "[INFO] [Norvale.Shop.Cart.10]: info line");
    EXPECT_EQ(lines[2].Type, Engine::LogType::Log);
    EXPECT_EQ(lines[3].Text, "[ERROR] [Payments]: error line");
    EXPECT_EQ(lines[3].Type, Engine::LogType::Error);
    EXPECT_EQ(lines[4].Text, "[INFO] [Cart.12]: empty tag");
}

// Two ways to write nothing: the first logger has info switched off altogether, while the second
// has it enabled by an entry whose empty prefix matches no tag. In both cases the observable still
// completes without an error.
TEST_F(VantaLoggerTest, ASeverityWithoutLogAllOrEntriesWritesNothing) {
    auto logger = Logger(Filter(true, {}), Filter(false, {}));
    Run(logger.Info("Norvale", "x", LogCaller::Of<Shop::Cart>(1)));
    auto enabledButNoMatch = Logger(Filter(true, {}), Filter(false, {{"", true}}));
    Run(enabledButNoMatch.Info("Norvale", "x", LogCaller::Of<Shop::Cart>(1)));
    EXPECT_TRUE(console_.Lines().empty());
}

TEST_F(VantaLoggerTest, NothingRunsBeforeSubscriptionAndASeverityOutsideTheEnumerationFails) {
    auto logger = Logger(Filter(true, {}));
    // The observable is kept but not subscribed to, so the console stays empty even though error
    // lets everything through.
    const auto line = logger.Error("x", LogCaller::Of<Shop::Cart>(1));
    EXPECT_TRUE(console_.Lines().empty());

    std::exception_ptr failure;
    // The bad severity arrives through the error callback; neither Write nor Subscribe throws it.
    // The nullopt stands for a call without a tag.
    logger.Write(static_cast<Severity>(7), std::nullopt, "x", LogCaller::Of<Shop::Cart>(1))
        .Subscribe([](const Reactive::Unit&) {}, [&](std::exception_ptr e) { failure = e; });
    EXPECT_THROW(std::rethrow_exception(failure), System::ArgumentOutOfRangeException);
}

TEST(LoggerSettingsTest, ANewAssetHasTheDefaultsAndAMissingMemberKeepsThem) {
    const VantaDelivery::LoggerSettings fresh;
    EXPECT_TRUE(fresh.LogFormatSettings.ShowCallerFullName);
    EXPECT_EQ(fresh.LogFormatSettings.MessageFormat,
              "[{TIMESTAMP}] [{SEVERITY}] [{LOG_TAG}]: {MESSAGE}");
    EXPECT_EQ(fresh.Debug.Name, "Debug");
    EXPECT_EQ(fresh.Info.Name, "Info");
    EXPECT_EQ(fresh.Error.Name, "Error");
    EXPECT_TRUE(fresh.Error.LogAll);

    // Only the debug filter is given, and its entry has no "enable" key. The entry therefore comes
    // out enabled, the filter keeps its name, and the line format stays that of a new asset.
    const auto read = nlohmann::json::parse(R"({"debug": {"logAll": false,
        "tags": [{"tag": "Norvale.Web"}]}})")
                          .get<VantaDelivery::LoggerSettings>();
    EXPECT_FALSE(read.Debug.LogAll);
    ASSERT_EQ(read.Debug.Tags.size(), 1u);
    EXPECT_TRUE(read.Debug.Tags[0].Enable);
    EXPECT_EQ(read.Debug.Name, "Debug");
    EXPECT_EQ(read.LogFormatSettings.MessageFormat, fresh.LogFormatSettings.MessageFormat);

    VantaDelivery::LoggerSettings added;
    added.AddDebugTagSettings();
    ASSERT_EQ(added.Debug.Tags.size(), 1u);
    EXPECT_EQ(added.Debug.Tags[0], (TagSettings{"", true}));
    // Writing the settings to JSON and reading them back must keep the entry with the empty tag.
    EXPECT_EQ(nlohmann::json(added).get<VantaDelivery::LoggerSettings>().Debug.Tags,
              added.Debug.Tags);
}

// The strings are red, green, blue and alpha in two hex digits each, so orange is "ffa500"
// followed by "ff" for fully opaque. Values beyond either end of the enumeration throw instead of
// yielding a default colour.
TEST(TagColorsTest, MapsEveryColourAndRefusesOthers) {
    using Utilities::TagColor;
    using Utilities::TagColors;
    EXPECT_EQ(TagColors::GetHexaFrom(TagColor::Aqua), "#00ffffff");
    EXPECT_EQ(TagColors::GetHexaFrom(TagColor::Darkblue), "#0000a0ff");
    EXPECT_EQ(TagColors::GetHexaFrom(TagColor::Maroon), "#800000ff");
    EXPECT_EQ(TagColors::GetHexaFrom(TagColor::Orange), "#ffa500ff");
    EXPECT_EQ(TagColors::GetHexaFrom(TagColor::Yellow), "#ffff00ff");
    EXPECT_THROW(TagColors::GetHexaFrom(static_cast<TagColor>(20)),
                 System::ArgumentOutOfRangeException);
    EXPECT_THROW(TagColors::GetHexaFrom(static_cast<TagColor>(-1)),
                 System::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Norvale::Logger

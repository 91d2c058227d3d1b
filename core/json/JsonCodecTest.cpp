/*
 * Checks the JSON conversions from outside: values go through Encode and WriteText to be compared
 * with exact text, and text goes through ParseText and Decode to be compared with fields. The
 * sample records at the top supply the member kinds, nesting and explicit names that the record
 * tests need. Further tests cover camel-casing and the date and time span text that the codecs
 * build on. Each test makes its own values, so they can run in any order.
 */
#include "core/json/CamelCase.h"
#include "core/json/IsoDateTime.h"
#include "core/json/JsonCodec.h"
#include "core/json/JsonExceptions.h"
#include "core/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace JsonCodecTestRecords {

// The enumerators have explicit numbers because those numbers are what appears in the JSON: Blue
// is written as 2.
enum class Colour { Red = 1, Blue = 2 };

// Serves as a nested record, both as a list element and behind a shared_ptr.
struct Wheel {
    int Size = 0;
};
NORVALE_JSON_RECORD(Wheel, Size)

struct Car {
    // This name and the next begin with runs of capitals, so the record tests exercise the naming
    // rule as well.
    std::string ID;
    std::string URLValue;
    Colour Paint = Colour::Red;
    std::vector<Wheel> Wheels;
    Functional::Maybe::Maybe<std::int64_t> OwnerId;
    std::shared_ptr<Wheel> Spare;
    std::map<std::string, int> Parts;
    Norvale::Json::DateTime BuiltAt;
    std::chrono::milliseconds LapTime{0};
    Norvale::Json::JsonTree Extra;
};
// The expected text in the round-trip test has its members in this order, so reordering the list
// means changing that text.
NORVALE_JSON_RECORD(Car, ID, URLValue, Paint, Wheels, OwnerId, Spare, Parts, BuiltAt, LapTime,
                    Extra)

struct Envelope {
    std::string ConnectionId;
    std::string Type;
};
// A pair gives a member a JSON name other than its C++ name. That name still passes through the
// naming rule, so "Kind" is written as "kind".
NORVALE_JSON_RECORD(Envelope, (ConnectionId, "connection_id"), (Type, "Kind"))

}  // namespace JsonCodecTestRecords

namespace Norvale::Json {
namespace {

using namespace JsonCodecTestRecords;
using namespace std::chrono_literals;

TEST(CamelCaseTest, LowersTheLeadingRunOfCapitals) {
    // In a run of capitals the last one stays when a lower-case letter follows, as it starts the
    // next word: "URLValue" keeps its V and "ABc" its B. In "ID2Value" a digit follows, so the
    // whole run is lowered. A name that does not start with an ASCII capital is unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"UserId", "userId"},
        {"ID", "id"},
        {"URLValue", "urlValue"},
        {"userId", "userId"},
        {"", ""},
        {"A", "a"},
        {"Ab", "ab"},
        {"ABc", "aBc"},
        {"connection_id", "connection_id"},
        {"ID2Value", "id2Value"},
        {"_Name", "_Name"},
        {"ÉTAT", "ÉTAT"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(ToCamelCase(name), expected) << name;
}

TEST(JsonCodecTest, RecordsRoundTripEveryMemberKind) {
    Car car;
    car.ID = "c1";
    car.URLValue = "https://x";
    car.Paint = Colour::Blue;
    car.Wheels = {{17}, {18}};
    car.OwnerId = Functional::Maybe::ToMaybe(std::int64_t{9});
    car.Spare = std::make_shared<Wheel>(Wheel{15});
    // The capital matters: keys are camel-cased on writing but read as they stand, so the map
    // comes back with "engine".
    car.Parts = {{"Engine", 2}};
    car.BuiltAt = DateTime(2024, 1, 2, 3, 0, 0, System::DateTimeKind::Utc);
    // 90.25 seconds is 902,500,000 ticks of 100 nanoseconds, written with seven decimals as
    // 00:01:30.2500000.
    car.LapTime = 90s + 250ms;
    car.Extra = JsonTree::parse(R"({"free":[1,"two"]})");

    const JsonTree tree = Encode(car);
    EXPECT_EQ(
        WriteText(tree),
        R"({"id":"c1","urlValue":"https://x","paint":2,"wheels":[{"size":17},{"size":18}],)"
        R"("ownerId":9,"spare":{"size":15},"parts":{"engine":2},)"
        R"("builtAt":"2024-01-02T03:00:00Z","lapTime":"00:01:30.2500000","extra":{"free":[1,"two"]}})");

    // Decode takes a JsonValue, so the nlohmann tree has to be converted first.
    const Car back = Decode<Car>(FromTree(tree));
    EXPECT_EQ(back.ID, "c1");
    EXPECT_EQ(back.Paint, Colour::Blue);
    // ASSERT ends the test here on a wrong size, before the index below could run past the end.
    ASSERT_EQ(back.Wheels.size(), 2u);
    EXPECT_EQ(back.Wheels[1].Size, 18);
    EXPECT_EQ(back.OwnerId.Value(), 9);
    ASSERT_TRUE(back.Spare);
    EXPECT_EQ(back.Spare->Size, 15);
    EXPECT_EQ(back.Parts.at("engine"), 2);
    EXPECT_EQ(back.BuiltAt, car.BuiltAt);
    EXPECT_EQ(back.BuiltAt.Kind(), System::DateTimeKind::Utc);
    EXPECT_EQ(back.LapTime, car.LapTime);
    EXPECT_EQ(back.Extra, car.Extra);
    // The nlohmann hooks give the same conversions.
    EXPECT_EQ(tree.get<Car>().URLValue, "https://x");
    EXPECT_EQ(JsonTree(car), tree);
}

TEST(JsonCodecTest, NullReadsAsAbsenceForReferenceLikeKindsOnly) {
    // Members left out of this text, such as urlValue, simply keep their defaults.
    const Car car = Decode<Car>(
        ParseText(R"({"id":null,"wheels":null,"ownerId":null,"spare":null,"parts":null})"));
    EXPECT_EQ(car.ID, "");
    EXPECT_TRUE(car.Wheels.empty());
    EXPECT_FALSE(car.OwnerId.HasValue());
    EXPECT_FALSE(car.Spare);
    EXPECT_EQ(Decode<Wheel>(ParseText("null")).Size, 0);
    // These three end in ReadInt64, ReadDate and ReadTicks, which have no case for null.
    for (const char* text : {R"({"paint":null})", R"({"builtAt":null})", R"({"lapTime":null})"}) {
        EXPECT_THROW(Decode<Car>(ParseText(text)), JsonSerializationException) << text;
    }
}

TEST(JsonCodecTest, StrictReadingRefusesMembersTheRecordLacksAtAnyDepth) {
    const auto json = ParseText(R"({"wheels":[{"size":1,"rim":"alloy"}]})");
    // The same document is first read with default options, which shows that the unknown "rim"
    // alone causes the failure below.
    EXPECT_EQ(Decode<Car>(json).Wheels.at(0).Size, 1);
    try {
        // The options travel from the record through the vector codec to each Wheel, so the error
        // names the inner type and not Car.
        Decode<Car>(json, ReadOptions{MemberHandling::Error});
        // Without this line the test would pass when nothing is thrown.
        FAIL() << "expected JsonSerializationException";
    } catch (const JsonSerializationException& e) {
        EXPECT_STREQ(e.what(), "Could not find member 'rim' on object of type 'Wheel'");
    }
}

TEST(JsonCodecTest, ExplicitNamesAreUsedCamelCased) {
    const Envelope envelope{"abc", "ROOM_STATUS"};
    EXPECT_EQ(WriteText(Encode(envelope)), R"({"connection_id":"abc","kind":"ROOM_STATUS"})");
    // "CONNECTION_ID" still finds its field, so matching of member names on reading does not
    // depend on case.
    EXPECT_EQ(Decode<Envelope>(ParseText(R"({"CONNECTION_ID":"x","Kind":"y"})")).ConnectionId, "x");
}

TEST(JsonCodecTest, IntegersAreRangeChecked) {
    EXPECT_EQ(Decode<std::uint8_t>(ParseText("255")), 255);
    // 256 and -1 both fit an int64 and are refused afterwards by the range check of the target
    // type.
    EXPECT_THROW(Decode<std::uint8_t>(ParseText("256")), JsonSerializationException);
    EXPECT_THROW(Decode<std::uint32_t>(ParseText("-1")), JsonSerializationException);
    // This is 2^63, one more than the largest int64.
    EXPECT_THROW(Decode<std::int64_t>(ParseText("9223372036854775808")),
                 JsonSerializationException);
    // A whole number, but above 2^63 (about 9.22e18), so the bound on floats refuses it.
    EXPECT_THROW(Decode<std::int64_t>(ParseText("9.3e18")), JsonSerializationException);
    EXPECT_THROW(Decode<int>(ParseText(R"("12a")")), JsonSerializationException);
    EXPECT_THROW(Decode<int>(ParseText(R"(" 12")")), JsonSerializationException);
    // A float without a fraction counts as an integer.
    EXPECT_EQ(Decode<int>(ParseText("-12.0")), -12);
}

TEST(IsoDateTimeTest, ParsesTheIsoForms) {
    using System::TimeSpan;
    const DateTime tenOClock(2024, 3, 1, 10, 0, 0, System::DateTimeKind::Utc);
    // Offsets are taken off to reach UTC: 12:00 at +02:00 and 08:30 at -01:30 are both 10:00. Text
    // without a zone is read as UTC, and a date alone means midnight. Of nine decimals the first
    // seven count and the rest are cut, not rounded: .123456789 gives 1,234,567 ticks.
    const std::pair<const char*, DateTime> cases[] = {
        {"2024-03-01T10:00:00Z", tenOClock},
        {"2024-03-01T10:00:00.0000000Z", tenOClock},
        {"2024-03-01T12:00:00+02:00", tenOClock},
        {"2024-03-01T08:30:00-0130", tenOClock},
        {"2024-03-01T10:00:00", tenOClock},
        {"2024-03-01 10:00", tenOClock},
        {"2024-03-01", tenOClock - TimeSpan::FromHours(10)},
        {"2024-03-01T10:00:00.123456789Z", tenOClock + TimeSpan(1'234'567)},
        {"0001-01-01T00:00:00Z", DateTime::MinValue()},
        {"9999-12-31T23:59:59.9999999Z", DateTime::MaxValue()},
        {"1500-01-01", DateTime(1500, 1, 1)},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = ParseDate(text);
        ASSERT_TRUE(parsed.HasValue()) << text;
        EXPECT_EQ(parsed.Value(), expected) << text;
        EXPECT_EQ(parsed.Value().Kind(), System::DateTimeKind::Utc) << text;
    }
    // The last two are well formed, but their offsets move them outside the range of DateTime:
    // half an hour past midnight at +01:00 falls before year 1, and 23:30 at -01:00 falls in year
    // 10000.
    for (const char* bad :
         {"", "2024-13-01", "2024-02-30", "0000-01-01", "2024-03-01T24:00:00Z",
          "2024-03-01T10:00:00Q", "2024-03-01T10:00:00.Z", "2024-3-1", "2024-03-01T10:00:00+2",
          "0001-01-01T00:30:00+01:00", "9999-12-31T23:30:00-01:00"}) {
        EXPECT_FALSE(ParseDate(bad).HasValue()) << bad;
    }
}

TEST(IsoDateTimeTest, FormatsBothForms) {
    const DateTime date =
        DateTime(1969, 12, 31, 23, 59, 59, System::DateTimeKind::Utc).AddMilliseconds(120);
    // Iso drops trailing zeros of the fraction, while RoundTrip keeps all seven digits.
    EXPECT_EQ(FormatDate(date, DateForm::Iso), "1969-12-31T23:59:59.12Z");
    EXPECT_EQ(FormatDate(date, DateForm::RoundTrip), "1969-12-31T23:59:59.1200000Z");
    // The kind decides the ending: an unspecified date claims no zone.
    const DateTime unspecified = date.WithKind(System::DateTimeKind::Unspecified);
    EXPECT_EQ(FormatDate(unspecified, DateForm::RoundTrip), "1969-12-31T23:59:59.1200000");
    // A zero fraction disappears altogether in the Iso form, and the missing Z shows that
    // MinValue() carries no zone.
    EXPECT_EQ(FormatDate(DateTime::MinValue(), DateForm::Iso), "0001-01-01T00:00:00");
}

TEST(IsoDateTimeTest, TimeSpansRoundTrip) {
    // One second is 10,000,000 ticks. In the last case one day and two hours make 26 hours, giving
    // 93,784 seconds and 937,845,000,000 ticks with the half second.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"00:00:00", 0},
        {"00:01:30", 900'000'000},
        {"-00:00:01", -10'000'000},
        {"1.02:03:04.5000000", (26LL * 3600 + 3 * 60 + 4) * 10'000'000 + 5'000'000},
    };
    for (const auto& [text, ticks] : cases) {
        EXPECT_EQ(FormatTimeSpan(ticks), text);
        EXPECT_EQ(ParseTimeSpan(text).Value(), ticks) << text;
    }
    // Short forms are parsed but not produced: a lone number means days, and two fields mean hours
    // and minutes, so "01:02" is 3,720 seconds.
    EXPECT_EQ(ParseTimeSpan("2").Value(), 2 * 864'000'000'000LL);
    EXPECT_EQ(ParseTimeSpan("01:02").Value(), 3720LL * 10'000'000);
    // Hours stop at 23 because whole days have their own field, and one-digit fields are refused.
    // The long number is too big for 64 bits.
    for (const char* bad : {"", "24:00:00", "00:60:00", "1:2:3", "99999999999999999999", "x"}) {
        EXPECT_FALSE(ParseTimeSpan(bad).HasValue()) << bad;
    }
}

}  // namespace
}  // namespace Norvale::Json

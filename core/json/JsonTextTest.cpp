/*
 * Tests reading and writing of JSON text through ParseText, WriteText and the JsonObject and
 * JsonArray wrappers. They cover refused input, the limits on nesting and array length, the size
 * of error messages, and how numbers, escapes and repeated names come back. Nested makes deep text
 * and Chain makes the same shape straight from nodes, so the writer and the copier can be tested
 * beyond what the parser lets in.
 */
#include "core/json/JsonArray.h"
#include "core/json/JsonExceptions.h"
#include "core/json/JsonObject.h"
#include "core/json/JsonText.h"
#include "platform_if/runtime/FalseWarnings.h"

#include <gtest/gtest.h>

#include <string>

namespace Norvale::Json {
namespace {

// Nested('{', '}', 2) gives {"a":{"a":1}} and Nested('[', ']', 2) gives [[1]]; a non-empty `inner`
// takes the place of the 1.
std::string Nested(char open, char close, std::size_t depth, const std::string& inner = "") {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += open == '{' ? std::string("{\"a\":") : "[";
    text += inner.empty() ? std::string("1") : inner;
    for (std::size_t i = 0; i < depth; ++i) text += close;
    return text;
}

// `name` becomes part of the test's name, so it must be unique in the list and hold only letters
// and digits.
struct BadText {
    const char* name;
    std::string text;
};

class JsonObjectFromJsonRefuses : public testing::TestWithParam<BadText> {};

TEST_P(JsonObjectFromJsonRefuses, WithTheReadersError) {
    EXPECT_THROW(JsonObject::FromJson(GetParam().text), JsonReaderException);
}

// Null, ArrayRoot and NumberRoot are valid JSON refused for their root alone. The huge floats lie
// beyond the largest double, about 1.8e308. DeepArrays is wrapped in an object so that its nesting
// is refused and not its root.
INSTANTIATE_TEST_SUITE_P(
    BadInput, JsonObjectFromJsonRefuses,
    testing::Values(BadText{"Empty", ""}, BadText{"Null", "null"}, BadText{"ArrayRoot", "[1]"},
                    BadText{"NumberRoot", "42"}, BadText{"Unclosed", R"({"a":1)"},
                    BadText{"TrailingText", R"({"a":1} x)"},
                    BadText{"TrailingComma", R"({"a":1,})"}, BadText{"SingleQuotes", "{'a':1}"},
                    BadText{"Comment", "{/*c*/}"}, BadText{"BadEscape", R"({"a":"\q"})"},
                    BadText{"InvalidUtf8", "{\"a\":\"\xff\xfe\"}"},
                    BadText{"OverlongUtf8", "{\"a\":\"\xc0\xaf\"}"},
                    BadText{"LoneSurrogateEscape", R"({"a":"\ud800"})"},
                    BadText{"ControlCharacter", "{\"a\":\"\x01\"}"},
                    BadText{"HugeFloat", R"({"a":1e400})"},
                    BadText{"HugeNegativeFloat", R"({"a":-1e400})"},
                    BadText{"DeepObjects", Nested('{', '}', 10'000)},
                    BadText{"DeepArrays", "{\"a\":" + Nested('[', ']', 10'000) + "}"},
                    BadText{"JustTooDeep", Nested('{', '}', MaxDepth + 1)}),
    [](const testing::TestParamInfo<BadText>& info) { return std::string(info.param.name); });

// The other side of JustTooDeep above: together they fix the limit at exactly MaxDepth.
TEST(JsonTextTest, NestingUpToTheLimitIsRead) {
    const auto json = JsonObject::FromJson(Nested('{', '}', MaxDepth));
    EXPECT_EQ(json.ToString(), Nested('{', '}', MaxDepth));
}

// Every array at any depth counts on its own, containers and values alike; the first element too
// many stops the reading.
TEST(JsonTextTest, AnArrayLongerThanTheReadersBoundIsRefused) {
    const ReaderSettings three{.MaxArrayElements = 3};
    // The second text holds eight values in its arrays, yet no single array has more than three.
    for (const char* text : {"[1,2,3]", R"({"a":[[1,2,3],[{},{},{}]],"b":[]})"}) {
        EXPECT_NO_THROW(ParseText(text, RootKind::Any, three)) << text;
    }
    // In the second text only the last inner array is too long. In the third the elements are
    // arrays themselves, and the fourth is refused as it opens.
    for (const char* text : {"[1,2,3,4]", R"({"a":[[1,2],[{},{},{},{}]]})", "[[],[],[],[]]"}) {
        try {
            ParseText(text, RootKind::Any, three);
            // Records the failure without leaving the test, so the remaining texts are still
            // tried.
            ADD_FAILURE() << text;
        } catch (const JsonReaderException& error) {
            EXPECT_STREQ(error.what(), "a JSON array holds more than 3 elements") << text;
        }
    }
}

// A chain of `depth` objects, each the member "a" of the one above, built without the parser.
JsonValue Chain(std::size_t depth) {
    auto root = std::make_shared<JsonObjectNode>();
    JsonObjectNode* tip = root.get();
    // Starts at 1 because the root is the first object: Chain(1) is {"a":1}. `tip` is the
    // innermost object so far, reached by a plain pointer since its parent owns it.
    for (std::size_t i = 1; i < depth; ++i) {
        auto next = std::make_shared<JsonObjectNode>();
        JsonObjectNode* raw = next.get();
        tip->Append("a", JsonValue::Object(std::move(next)));
        tip = raw;
    }
    tip->Append("a", JsonValue::Integer(1));
    return JsonValue::Object(std::move(root));
}

TEST(JsonTextTest, WritingAndCopyingRefuseWhatTheParserWouldRefuse) {
    EXPECT_EQ(WriteText(Chain(MaxDepth), DateForm::Iso), Nested('{', '}', MaxDepth));
    EXPECT_NO_THROW(Chain(MaxDepth).DeepCopy());
    // The first depth is one past the limit; the second is far past it, to show that the refusal
    // comes before the recursion runs that deep.
    for (const std::size_t depth : {MaxDepth + 1, std::size_t{100'000}}) {
        SCOPED_TRACE(depth);
        const auto chain = Chain(depth);
        // Writing and copying report the same excess with different exceptions, and both types are
        // fixed here.
        EXPECT_THROW(WriteText(chain, DateForm::Iso), JsonWriterException);
        EXPECT_THROW(chain.DeepCopy(), JsonSerializationException);
        EXPECT_THROW(chain.AsObject()->DeepCopy(), JsonSerializationException);
        EXPECT_THROW(JsonObject::CreateFrom(chain.AsObject()).ToString(), JsonWriterException);
    }
}

TEST(JsonTextTest, AChainFarDeeperThanTheStackIsReleasedWithoutRecursion) {
    auto chain = Chain(1'000'000);
    // Shared nodes are left to their other holders.
    const auto shared = chain.AsObject()->Find("a")->AsObject();
    // Drops the root only, as `shared` still holds the second object. A count of 1 shows that the
    // root let go of it; the other 999,999 objects are released when `shared` leaves scope.
    chain = JsonValue();
    EXPECT_EQ(shared.use_count(), 1);
    EXPECT_TRUE(shared->Contains("a"));
}

TEST(JsonTextTest, AParseErrorCarriesAShortExcerptWithItsPosition) {
    // The string never ends, so the token that the parser quotes is about 5 MB long.
    const std::string unterminated = "{\"a\":\"" + std::string(5'000'000, 'x');
    try {
        JsonObject::FromJson(unterminated);
        FAIL() << "parsed";
    } catch (const JsonReaderException& error) {
        const std::string message = error.what();
        EXPECT_LT(message.size(), 300u) << message.substr(0, 300);
        EXPECT_NE(message.find("line 1"), std::string::npos) << message;
        // The excerpt keeps the start of the token, with its opening quote.
        EXPECT_NE(message.find("\"xxxx"), std::string::npos) << message;
    }
    try {
        // The number is well formed but overflows, which takes the parser's other message that
        // quotes a token.
        JsonObject::FromJson("{\"a\":1e" + std::string(1'000'000, '9') + "}");
        FAIL() << "parsed";
    } catch (const JsonReaderException& error) {
        EXPECT_LT(std::string(error.what()).size(), 300u);
    }
}

TEST(JsonTextTest, ArrayRootIsRequiredOfJsonArray) {
    EXPECT_THROW(JsonArray<int>::FromJson("{}"), JsonReaderException);
    EXPECT_THROW(JsonArray<int>::FromJson("null"), JsonReaderException);
    EXPECT_EQ(JsonArray<int>::FromJson("[1,2]")[1], 2);
}

TEST(JsonTextTest, NumbersKeepTheirKind) {
    // The smallest signed 64-bit integer, the largest unsigned one, that value plus one, and a
    // fraction.
    const auto json = JsonObject::FromJson(
        R"({"neg":-9223372036854775808,"u":18446744073709551615,"beyond":18446744073709551616,"f":0.1})");
    EXPECT_EQ(json.GetObjectNode()->Find("neg")->Kind(), JsonKind::Integer);
    EXPECT_EQ(json.GetObjectNode()->Find("u")->Kind(), JsonKind::Unsigned);
    // Integers beyond 64 bits become the nearest double, as the reader gives them.
    EXPECT_EQ(json.GetObjectNode()->Find("beyond")->Kind(), JsonKind::Float);
    // The double nearest to 18446744073709551616 is written in its shortest form that reads back
    // the same, so the digits differ from the input.
    EXPECT_EQ(
        json.ToString(),
        R"({"neg":-9223372036854775808,"u":18446744073709551615,"beyond":1.8446744073709552e+19,"f":0.1})");
}

TEST(JsonTextTest, EscapesAndUnicodeRoundTrip) {
    // In a raw string the backslashes reach the parser as they stand, so these are JSON escapes
    // and not C++ ones.
    const std::string text = R"({"q":"\"\\\/\b\f\n\r\t","u":"\u00e9\ud83d\ude00","raw":"ñ"})";
    const auto json = JsonObject::FromJson(text);
    EXPECT_EQ(json.GetString("u"), "\xc3\xa9\xf0\x9f\x98\x80");
    // Escaping a slash is optional in JSON, so it is written plain, and characters outside ASCII
    // are written as UTF-8.
    EXPECT_EQ(json.ToString(), R"({"q":"\"\\/\b\f\n\r\t","u":"é😀","raw":"ñ"})");
}

TEST(JsonTextTest, TextThatIsNotUtf8CannotBeWritten) {
    // The byte 0xff occurs in no UTF-8 text. Add takes it, and the error comes only on writing.
    auto json = JsonObject::Create().Add("bad", std::string("\xff"));
    EXPECT_THROW(json.ToString(), JsonWriterException);
}

TEST(JsonTextTest, FloatsThatAreNotFiniteHaveNoJsonForm) {
    // Unlike text that is not UTF-8, such a float is refused on Add, before anything is written.
    EXPECT_THROW(JsonObject::Create().Add("nan", std::numeric_limits<float>::quiet_NaN()),
                 JsonSerializationException);
    EXPECT_THROW(JsonArray<double>::Create().Add(std::numeric_limits<double>::infinity()),
                 JsonSerializationException);
    // Simply widened to double, 0.1f would be written as 0.10000000149011612.
    EXPECT_EQ(JsonObject::Create().Add("f", 0.1f).ToString(), R"({"f":0.1})");
}

// ObjectOfKeys(2) gives {"k0":0,"k1":1,"k0":-1}. The count must be at least 1, since the last
// member starts with a comma.
std::string ObjectOfKeys(int count) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) {
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    }
    // One repeated name: its last value wins, in its first place.
    return text + ",\"k0\":-1}";
}

// How reading grows with the size of an object is measured by the JSON benchmark; here, that a
// large object reads back whole and right.
TEST(JsonTextTest, ALargeObjectReadsBackEveryMember) {
    constexpr int count = 100'000;
    const auto json = JsonObject::FromJson(ObjectOfKeys(count));
    std::int64_t sum = 0;
    // False at -O3: see FalseWarnings.h.
    NORVALE_FALSE_GCC_CONCAT_WARNINGS_BEGIN
    for (int i = 0; i < count; ++i) sum += json.GetLong("k" + std::to_string(i));
    // The values 0 to 99,999 add up to 4,999,950,000, and k0 gives -1 in place of 0. The sum does
    // not fit 32 bits, hence the cast before multiplying.
    NORVALE_FALSE_GCC_CONCAT_WARNINGS_END
    EXPECT_EQ(sum, static_cast<std::int64_t>(count) * (count - 1) / 2 - 1);
    // The repeated k0 adds no member, so the size is count and not count + 1.
    EXPECT_EQ(json.GetObjectNode()->Size(), static_cast<std::size_t>(count));
}

}  // namespace
}  // namespace Norvale::Json

/*
 * Pins down the behaviour callers of JsonObject rely on: which views share a node and which are
 * copies, how values are converted on the way in and out, and which exception each failure raises.
 * Most tests parse or build a small object, act on it through the typed methods and compare its
 * compact text, which shows member order and content at once. Refused additions are followed by a
 * comparison of the text, to prove that the node was left alone.
 */
#include "core/json/JsonArray.h"
#include "core/json/JsonErrors.h"
#include "core/json/JsonExceptions.h"
#include "core/json/JsonObject.h"
#include "core/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace JsonObjectTestRecords {

// The defaults matter: a member missing from the document leaves its field at 0 or "", which the
// loose read below checks.
struct Item {
    std::int64_t Id = 0;
    std::string ItemName;
};
NORVALE_JSON_RECORD(Item, Id, ItemName)

struct ItemWithoutName {
    // Without an ItemName field, this record makes the text of an Item carry an unknown member: an
    // error for GetObject, ignored by FromJson.
    std::int64_t Id = 0;
};
NORVALE_JSON_RECORD(ItemWithoutName, Id)

}  // namespace JsonObjectTestRecords

namespace Norvale::Json {
namespace {

using Errors::DuplicatedKeyInJsonObjectException;
using Errors::InvalidObjectTypeException;
using Errors::ObjectNotFoundException;
using JsonObjectTestRecords::Item;
using JsonObjectTestRecords::ItemWithoutName;
using namespace std::chrono_literals;

// The time of day is given as a duration and divided by 100, because TimeSpan counts ticks of 100
// nanoseconds: 250ms is 250000000 ns, or 2500000 ticks.
DateTime Utc(int year, int month, int day, std::chrono::nanoseconds time = {}) {
    return DateTime(year, month, day, 0, 0, 0, System::DateTimeKind::Utc)
        .Add(System::TimeSpan(time.count() / 100));
}

TEST(JsonObjectTest, NullMemberExistsReadsAsEmptyTextAndFailsAsNumber) {
    const auto json = JsonObject::FromJson(R"({"a":null})");
    EXPECT_TRUE(json.ContainsKey("a"));
    EXPECT_EQ(json.GetString("a"), "");
    // Maybe separates null from empty text, which GetString does not.
    EXPECT_FALSE(json.GetObject<Functional::Maybe::Maybe<std::string>>("a").HasValue());
    EXPECT_THROW(json.GetInt("a"), InvalidObjectTypeException);
    EXPECT_THROW(json.GetBool("a"), InvalidObjectTypeException);
    EXPECT_THROW(json.GetDateTime("a"), InvalidObjectTypeException);
    EXPECT_THROW(json.GetJsonObject("a"), InvalidObjectTypeException);
    EXPECT_THROW(json.GetJsonArray<int>("a"), InvalidObjectTypeException);
    try {
        // An absent key is a different failure from a null member: the lookup throws before any
        // conversion starts.
        json.GetString("b");
        FAIL() << "expected ObjectNotFoundException";
    } catch (const ObjectNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Object for key: b was not found");
        EXPECT_EQ(e.Key(), "b");
    }
}

TEST(JsonObjectTest, KeysAreExact) {
    auto json = JsonObject::Create().Add("Key", 1);
    EXPECT_FALSE(json.ContainsKey("key"));
    EXPECT_THROW(json.GetInt("key"), ObjectNotFoundException);
    // Names differing only in case are two members, so this is no duplicate.
    json.Add("key", 2);
    EXPECT_EQ(json.ToString(), R"({"Key":1,"key":2})");
}

TEST(JsonObjectTest, AddSharesTheNodeAndRefusesDuplicatesWithoutChange) {
    auto a = JsonObject::Create();
    auto b = a.Add("x", 1);
    EXPECT_TRUE(a.ContainsKey("x"));
    EXPECT_TRUE(b.ContainsKey("x"));
    EXPECT_EQ(a.GetObjectNode(), b.GetObjectNode());
    try {
        a.Add("x", 2);
        FAIL() << "expected DuplicatedKeyInJsonObjectException";
    } catch (const DuplicatedKeyInJsonObjectException& e) {
        EXPECT_STREQ(e.what(), "Key: x already present in JsonObject");
    }
    auto withNull = JsonObject::FromJson(R"({"n":null})");
    // The duplicate check asks whether the member exists, not whether it has a value, so null
    // blocks the key too.
    EXPECT_THROW(withNull.Add("n", 1), DuplicatedKeyInJsonObjectException);
    EXPECT_EQ(a.ToString(), R"({"x":1})");
    EXPECT_EQ(withNull.ToString(), R"({"n":null})");
}

TEST(JsonObjectTest, GetIntKeepsTheLowThirtyTwoBits) {
    const auto json =
        JsonObject::FromJson(R"({"big":4294967297,"edge":2147483648,"neg":-4294967295})");
    EXPECT_EQ(json.GetInt("big"), 1);
    EXPECT_EQ(json.GetLong("big"), 4294967297);
    // 2147483648 is 2^31, so only the sign bit of the low half is set and the result is the
    // smallest int32_t.
    EXPECT_EQ(json.GetInt("edge"), std::numeric_limits<std::int32_t>::min());
    // -4294967295 is 1 - 2^32; dropping the multiple of 2^32 leaves 1.
    EXPECT_EQ(json.GetInt("neg"), 1);
    // The generic path range-checks: only GetInt truncates.
    EXPECT_THROW(json.GetObject<std::int32_t>("big"), InvalidObjectTypeException);
}

TEST(JsonObjectTest, GetJsonObjectIsACopyWhileAnAddedObjectStaysShared) {
    auto parent = JsonObject::FromJson(R"({"inner":{"a":1}})");
    auto copy = parent.GetJsonObject("inner");
    copy.Add("b", 2);
    EXPECT_EQ(parent.ToString(), R"({"inner":{"a":1}})");

    // Each object is attached while still empty and filled afterwards, so the members reach the
    // text of root only if Add embedded the nodes themselves.
    auto inner = JsonObject::Create();
    auto root = JsonObject::Create().Add("inner", inner);
    auto other = JsonObject::Create();
    inner.Add("other", other);
    other.Add("deep", true);
    EXPECT_EQ(root.ToString(), R"({"inner":{"other":{"deep":true}}})");

    auto list = JsonArray<int>::Create();
    root.Add("list", list);
    list.Add(7);
    EXPECT_EQ(root.ToString(), R"({"inner":{"other":{"deep":true}},"list":[7]})");
}

// root already holds child when child takes root, so child gets a copy made while it was still
// empty: {"a":1,"child":{}}. Adding root to itself then copies root with that filled child, which
// gives the longer "self" value. Sharing the nodes instead would make a cycle, and writing the
// text would never finish.
TEST(JsonObjectTest, AddingAnObjectUnderItselfEmbedsACopy) {
    auto root = JsonObject::Create().Add("a", 1);
    auto child = JsonObject::Create();
    root.Add("child", child);
    child.Add("root", root);
    root.Add("self", root);
    EXPECT_EQ(
        root.ToString(),
        R"({"a":1,"child":{"root":{"a":1,"child":{}}},"self":{"a":1,"child":{"root":{"a":1,"child":{}}}}})");
}

TEST(JsonObjectTest, DatesAreWrittenAsIsoTextWithAFractionOnlyWhenPresent) {
    const DateTime whole = Utc(2024, 3, 1, 10h + 5min + 7s);
    const DateTime fraction = whole + 250ms;
    const auto json = JsonObject::Create().Add("whole", whole).Add("fraction", fraction);
    EXPECT_EQ(json.ToString(),
              R"({"whole":"2024-03-01T10:05:07Z","fraction":"2024-03-01T10:05:07.25Z"})");
    // The member was stored as text, so this shows that the fraction survives writing and reading
    // back.
    EXPECT_EQ(json.GetDateTime("fraction"), fraction);
    // Arrays use another date form than objects: seven fraction digits appear even when they are
    // all zero.
    EXPECT_EQ(JsonArray<DateTime>::Create().Add(whole).ToString(),
              R"(["2024-03-01T10:05:07.0000000Z"])");
}

TEST(JsonObjectTest, RecordsAreWrittenCamelCasedAndReadStrictly) {
    const auto json = JsonObject::Create().Add("item", Item{7, "Turbo"});
    EXPECT_EQ(json.ToString(), R"({"item":{"id":7,"itemName":"Turbo"}})");
    const auto back = json.GetObject<Item>("item");
    EXPECT_EQ(back.Id, 7);
    EXPECT_EQ(back.ItemName, "Turbo");
    // The document's itemName has no field here, and the strict read options of GetObject treat
    // that as a failure.
    EXPECT_THROW(json.GetObject<ItemWithoutName>("item"), InvalidObjectTypeException);
    // The reader's case-insensitive fallback and members the document lacks.
    const auto loose = JsonObject::FromJson(R"({"item":{"ID":3}})");
    EXPECT_EQ(loose.GetObject<Item>("item").Id, 3);
    EXPECT_EQ(loose.GetObject<Item>("item").ItemName, "");
    // FromJson<T> decodes with the lenient default settings.
    EXPECT_EQ(JsonObject::FromJson<ItemWithoutName>(R"({"id":4,"itemName":"x"})").Id, 4);
}

TEST(JsonObjectTest, TextFormIsCompact) {
    EXPECT_EQ(JsonObject::Create().ToString(), "{}");
    EXPECT_EQ(JsonArray<int>::Create().ToString(), "[]");
    EXPECT_EQ(JsonObject::FromJson("{ \"a\" : [ 1 , { } ] ,\n \"b\" : \"x y\" }").ToString(),
              R"({"a":[1,{}],"b":"x y"})");
    // Stored names stay as they are; only converted values are camel-cased.
    EXPECT_EQ(JsonObject::Create().Add("UserId", 1).ToString(), R"({"UserId":1})");
}

// One document holds a member for each conversion, so the same value can be read by a getter that
// accepts it and by others that must refuse it.
TEST(JsonObjectTest, GettersConvertOrFailWithInvalidObjectType) {
    const auto json = JsonObject::FromJson(
        R"({"int":42,"float":1.5,"whole":3.0,"text":"42","bool":true,"boolText":"False",)"
        R"("obj":{"a":1},"arr":[1],"word":"abc","uint":18446744073709551615,"huge":1e300,)"
        R"("span":"1.02:03:04.5","char":"é","date":"2024-03-01T12:00:00+02:00"})");
    EXPECT_EQ(json.GetLong("text"), 42);
    // A float with no fractional part converts to an integer; 1.5 is refused in the loop below.
    EXPECT_EQ(json.GetLong("whole"), 3);
    EXPECT_FLOAT_EQ(json.GetFloat("float"), 1.5f);
    EXPECT_FLOAT_EQ(json.GetFloat("int"), 42.0f);
    // GetFloat reads a double first and narrows it afterwards, so a value beyond the float range
    // becomes infinity and does not throw.
    EXPECT_TRUE(std::isinf(json.GetFloat("huge")));
    EXPECT_FALSE(json.GetBool("boolText"));
    EXPECT_EQ(json.GetString("int"), "42");
    // Booleans read as text are capitalised, unlike the JSON literal true.
    EXPECT_EQ(json.GetString("bool"), "True");
    EXPECT_EQ(json.GetObject<std::uint64_t>("uint"), std::numeric_limits<std::uint64_t>::max());
    // The text is days.hours:minutes:seconds, so one day and 2 hours make 26h, and .5 is 500ms.
    EXPECT_EQ(json.GetTimeSpan("span"), 26h + 3min + 4s + 500ms);
    // The letter takes two bytes in UTF-8 but one UTF-16 unit, and the unit is what counts.
    EXPECT_EQ(json.GetChar("char"), u'é');
    // The offset is applied: 12:00 at +02:00 is 10:00 UTC.
    EXPECT_EQ(json.GetDateTime("date"), Utc(2024, 3, 1, 10h));

    // Each key fails for its own reason: a fraction, text that is no number, a boolean, and two
    // numbers above the int64_t range.
    for (const char* key : {"float", "word", "bool", "uint", "huge"}) {
        EXPECT_THROW(json.GetLong(key), InvalidObjectTypeException) << key;
    }
    // Numbers do not count as booleans, and text does so only when it spells one, as "False" did
    // above.
    for (const char* key : {"int", "word"}) {
        EXPECT_THROW(json.GetBool(key), InvalidObjectTypeException) << key;
    }
    EXPECT_THROW(json.GetChar("word"), InvalidObjectTypeException);
    EXPECT_THROW(json.GetDateTime("word"), InvalidObjectTypeException);
    EXPECT_THROW(json.GetTimeSpan("word"), InvalidObjectTypeException);
    EXPECT_THROW(json.GetJsonObject("arr"), InvalidObjectTypeException);
    EXPECT_THROW(json.GetJsonArray<int>("obj"), InvalidObjectTypeException);
    // Text asked of a container is the reader's error, passed on unchanged.
    EXPECT_THROW(json.GetString("obj"), JsonReaderException);
    EXPECT_THROW(json.GetLong("arr"), JsonReaderException);
}

TEST(JsonObjectTest, ValuesThatDoNotBecomeAnObjectAreRefusedAndNothingIsAdded) {
    auto json = JsonObject::Create();
    // An empty Maybe and an array tree are neither scalars nor sequences to Add, so both take its
    // last branch, which demands an object.
    EXPECT_THROW(json.Add("none", Functional::Maybe::Maybe<Item>{}), JsonSerializationException);
    EXPECT_THROW(json.Add("list", JsonTree::array()), JsonSerializationException);
    // Create needs an object at the root, so it refuses a vector that Add would accept as a
    // member.
    EXPECT_THROW(JsonObject::Create(std::vector<int>{1}), JsonSerializationException);
    // The value is converted before the append runs, so the failed calls left no member behind.
    EXPECT_EQ(json.ToString(), "{}");
    EXPECT_EQ(JsonObject::Create(Item{1, "a"}).ToString(), R"({"id":1,"itemName":"a"})");
}

TEST(JsonObjectTest, SequencesAndDictionariesAreConvertedWithCamelCasedKeys) {
    // A run of capitals is lowered up to the one that starts the next word, so URLValue becomes
    // urlValue.
    const std::map<std::string, int> parameters{{"CarId", 3}, {"URLValue", 4}};
    const auto json = JsonObject::Create()
                          .Add("items", std::vector<Item>{{1, "a"}})
                          .Add("parameters", parameters);
    EXPECT_EQ(json.ToString(),
              R"({"items":[{"id":1,"itemName":"a"}],"parameters":{"carId":3,"urlValue":4}})");
    // Both keys become "speed" after conversion; the clash is reported as a conversion failure,
    // not as a duplicated key of the JsonObject.
    const std::map<std::string, int> clash{{"Speed", 1}, {"speed", 2}};
    EXPECT_THROW(JsonObject::Create().Add("clash", clash), JsonSerializationException);
}

TEST(JsonObjectTest, RemoveAndEnumerate) {
    auto json = JsonObject::FromJson(R"({"a":1,"b":{"c":2},"d":"x"})");
    json.Remove("missing");
    json.Remove("d");
    std::vector<std::string> keys;
    // Removals come before the loop because end() takes the member count once, when the loop
    // starts.
    for (const auto& [key, value] : json) {
        keys.push_back(key);
        if (key == "b") {
            // A nested node comes as a copy.
            EXPECT_NE(value.AsObject(), json.GetObjectNode()->Find("b")->AsObject());
        }
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
}

// Parsing does not apply the duplicate rule of Add: the later 3 replaces the value 1, but "a"
// stays ahead of "b".
TEST(JsonObjectTest, ParsedObjectsKeepTheLastOfRepeatedNamesInTheFirstPlace) {
    EXPECT_EQ(JsonObject::FromJson(R"({"a":1,"b":2,"a":3})").ToString(), R"({"a":3,"b":2})");
}

TEST(JsonObjectTest, CreateFromViewsTheNodeItself) {
    auto node = std::make_shared<JsonObjectNode>();
    // The view is a temporary, yet its change remains, because the node is shared with the pointer
    // held by the test.
    JsonObject::CreateFrom(node).Add("a", 1);
    EXPECT_TRUE(node->Contains("a"));
    EXPECT_THROW(JsonObject::CreateFrom(nullptr), System::ArgumentNullException);
}

}  // namespace
}  // namespace Norvale::Json

/*
 * Checks how a typed array view finds, reads and appends elements. Much of it turns on node
 * identity: some operations work on the element's own node and others on a copy, so the tests
 * change one side and then compare the text of the other. The remaining cases cover matching by
 * text or by date, lenient record reading, and the exceptions for bad indexes, null nodes and
 * unreadable elements.
 */
#include "core/json/JsonArray.h"
#include "core/json/JsonExceptions.h"
#include "core/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace JsonArrayTestRecords {

struct Reward {
    std::string Item;
    int Amount = 0;
};
NORVALE_JSON_RECORD(Reward, Item, Amount)

}  // namespace JsonArrayTestRecords

namespace Norvale::Json {
namespace {

using JsonArrayTestRecords::Reward;
using namespace std::chrono_literals;

TEST(JsonArrayTest, ContainsComparesPlainTextAndTheIndexerChecksItsRange) {
    // The quoted "1" shows that text and numbers mix: it can be matched and read as the int 1.
    const auto array = JsonArray<int>::FromJson(R"([1,"1",2])");
    EXPECT_TRUE(array.Contains(1));
    EXPECT_TRUE(array.Contains(2));
    EXPECT_FALSE(array.Contains(3));
    EXPECT_EQ(array[1], 1);
    EXPECT_THROW(array[3], System::ArgumentOutOfRangeException);
    EXPECT_TRUE(JsonArray<std::string>::FromJson(R"([5,true,null,{"a":1}])").Contains("5"));
    // Booleans compare by their System::ToString text, which is capitalised, so the string "True"
    // matches true.
    EXPECT_TRUE(JsonArray<bool>::FromJson(R"(["True"])").Contains(true));
    EXPECT_TRUE(JsonArray<std::string>::FromJson(R"([{"a":1}])").Contains(R"({"a":1})"));
}

TEST(JsonArrayTest, ContainsFindsViewsByIdentityAndDatesByCalendarDay) {
    auto object = JsonObject::Create().Add("a", 1);
    auto objects = JsonArray<JsonObject>::Create().Add(object);
    EXPECT_TRUE(objects.Contains(object));
    // Equal content is not enough, since this object has a node of its own.
    EXPECT_FALSE(objects.Contains(JsonObject::Create().Add("a", 1)));

    auto inner = JsonArray<int>::Create();
    auto nested = JsonArray<JsonArray<int>>::Create().Add(inner);
    EXPECT_TRUE(nested.Contains(inner));
    EXPECT_FALSE(nested.Contains(JsonArray<int>::Create()));

    const DateTime morning(2024, 5, 6, 1, 0, 0, System::DateTimeKind::Utc);
    // Almost 23 hours separate this element from morning, yet both fall on 6 May.
    const auto dates = JsonArray<DateTime>::FromJson(R"(["2024-05-06T23:59:00Z"])");
    EXPECT_TRUE(dates.Contains(morning));
    EXPECT_FALSE(dates.Contains(morning.AddDays(1)));
    // An element that is no date makes the search throw instead of being skipped.
    EXPECT_THROW(JsonArray<DateTime>::FromJson(R"(["soon"])").Contains(morning),
                 JsonSerializationException);
}

TEST(JsonArrayTest, ElementsAreReadByTheKindOfT) {
    auto outer = JsonArray<JsonArray<int>>::FromJson(R"([[1],{"a":1},null])");
    // A typed array view wraps the element's own node...
    outer[0].Add(2);
    EXPECT_EQ(outer.ToString(), R"([[1,2],{"a":1},null])");
    EXPECT_THROW(outer[1], JsonSerializationException);
    EXPECT_THROW(outer[2], JsonSerializationException);

    // ...while a JsonObject views a copy.
    auto objects = JsonArray<JsonObject>::FromJson(R"([{"a":1},[1],null])");
    // The added member goes into a temporary copy, so the array's text below stays the same.
    objects[0].Add("b", 2);
    EXPECT_EQ(objects.ToString(), R"([{"a":1},[1],null])");
    EXPECT_THROW(objects[1], JsonSerializationException);
    EXPECT_THROW(objects[2], JsonSerializationException);
}

TEST(JsonArrayTest, RecordsAreReadLenientlyWhenEnumerating) {
    const auto rewards =
        JsonArray<Reward>::FromJson(R"([{"item":"coin","amount":5,"extra":1},{"ITEM":"life"}])");
    std::vector<std::string> items;
    for (const Reward& reward : rewards) items.push_back(reward.Item);
    EXPECT_EQ(items, (std::vector<std::string>{"coin", "life"}));
    EXPECT_EQ(rewards[0].Amount, 5);
}

TEST(JsonArrayTest, AddSharesTheNodeAndEmbedsViews) {
    auto array = JsonArray<JsonObject>::Create();
    auto object = JsonObject::Create();
    auto same = array.Add(object);
    // Added after the object went into the array, yet it shows in the array's text because both
    // hold one node.
    object.Add("late", 1);
    EXPECT_EQ(same.GetArrayNode(), array.GetArrayNode());
    EXPECT_EQ(array.ToString(), R"([{"late":1}])");

    auto rewards = JsonArray<Reward>::Create().Add(Reward{"coin", 3});
    EXPECT_EQ(rewards.ToString(), R"([{"item":"coin","amount":3}])");
    EXPECT_THROW(JsonArray<int>(nullptr), System::ArgumentNullException);
}

TEST(JsonArrayTest, GetJsonArrayViewsACopy) {
    auto parent = JsonObject::FromJson(R"({"list":[1]})");
    auto list = parent.GetJsonArray<int>("list");
    // Changes the copy alone, so the parent still prints one element.
    list.Add(2);
    EXPECT_EQ(parent.ToString(), R"({"list":[1]})");
    EXPECT_EQ(list.ToString(), "[1,2]");
}

}  // namespace
}  // namespace Norvale::Json

/*
 * Checks the conversions between JSON views and ordinary collections in both directions: an object
 * flattened into nested plain dictionaries and lists, and arrays or objects built from C++
 * sequences. Both tests also fix the order, which must follow the document or the sequence.
 */
#include "core/json/EnumerableExtensions.h"
#include "core/json/JsonErrors.h"
#include "core/json/JsonObjectExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Norvale::Json::Extensions {
namespace {

TEST(JsonObjectExtensionsTest, ToDictionaryNestsDictionariesAndListsInMemberOrder) {
    const auto values =
        ToDictionary(JsonObject::FromJson(R"({"a":1,"b":{"c":[1,{"d":null}]},"e":[]})"));
    // The size assertions stop the test on failure, because the indexing after them has no range
    // check of its own.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].first, "a");
    // std::get throws when the variant holds another alternative, so each of these reads also
    // checks the kind chosen for the value.
    EXPECT_EQ(std::get<std::int64_t>(values[0].second.Value), 1);

    EXPECT_EQ(values[1].first, "b");
    const auto& b = std::get<PlainDictionary>(values[1].second.Value);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].first, "c");
    const auto& c = std::get<PlainList>(b[0].second.Value);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(std::get<std::int64_t>(c[0].Value), 1);
    const auto& d = std::get<PlainDictionary>(c[1].Value);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].first, "d");
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(d[0].second.Value));

    EXPECT_EQ(values[2].first, "e");
    EXPECT_TRUE(std::get<PlainList>(values[2].second.Value).empty());
    EXPECT_TRUE(ToDictionary(JsonObject::Create()).empty());
}

TEST(EnumerableExtensionsTest, BuildsViewsInSequenceOrder) {
    EXPECT_EQ(ToJsonArray(std::vector<int>{}).ToString(), "[]");
    EXPECT_EQ(ToJsonArray(std::vector<std::string>{"a", "b"}).ToString(), R"(["a","b"])");
    const std::vector<std::pair<std::string, int>> pairs{{"x", 1}, {"y", 2}};
    EXPECT_EQ(ToJsonObject(pairs).ToString(), R"({"x":1,"y":2})");
    // A vector of pairs can carry a key twice, which a map could not; the second "x" must raise an
    // error instead of replacing 1.
    const std::vector<std::pair<std::string, int>> repeated{{"x", 1}, {"x", 2}};
    EXPECT_THROW(ToJsonObject(repeated), Errors::DuplicatedKeyInJsonObjectException);
}

}  // namespace
}  // namespace Norvale::Json::Extensions

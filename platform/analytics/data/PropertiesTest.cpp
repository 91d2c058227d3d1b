/*
 * Pins down the behaviour of the analytics data types: ordered properties and their merge, value
 * equality and text, required event properties, revenue data, categories and user property keys.
 * Most checks turn properties into ordered text pairs, because Properties::Equals ignores order,
 * looks one way only and compares texts by instance. Several tests change one object after copying
 * it and then look at the other, to show that no map is shared.
 */
#include "platform/analytics/data/AnalyticEvent.h"
#include "platform/analytics/data/DictionaryExtensions.h"
#include "platform/analytics/data/EventCategories.h"
#include "platform/analytics/data/Properties.h"
#include "platform/analytics/data/RevenueProperties.h"
#include "platform/analytics/data/UserPropertyKeys.h"
#include "platform_if/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Analytics {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Flattens properties to text in their stored order, so a comparison covers order and content at
// once. The kind of a value is lost: 1 and "1" look the same here.
Pairs TextPairs(const Properties& properties) {
    Pairs pairs;
    for (const auto& [key, value] : properties) pairs.emplace_back(key, value.ToString());
    return pairs;
}

TEST(PropertiesTest, EmptyIsANewObjectOnEveryRead) {
    auto first = Properties::Empty();
    const auto second = Properties::Empty();
    // Adding to the first object would show up in the second if Empty() handed out a shared
    // instance.
    first.Add("a", 1);
    EXPECT_EQ(first.Count(), 1u);
    EXPECT_EQ(second.Count(), 0u);
}

TEST(PropertiesTest, MergeKeepsFirstSeenOrderAndLeavesBothSidesAsTheyWere) {
    const Properties receiver{{"a", 1}, {"b", 2}};
    const Properties other{{"b", 3}, {"c", 4}};

    const auto merged = receiver.Merge(other);

    // "b" keeps the place it had in the receiver but takes the other side's 3, and "c", which is
    // new, goes to the end.
    EXPECT_EQ(TextPairs(merged), (Pairs{{"a", "1"}, {"b", "3"}, {"c", "4"}}));
    EXPECT_EQ(TextPairs(receiver), (Pairs{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(TextPairs(other), (Pairs{{"b", "3"}, {"c", "4"}}));
    // The overload that takes a plain map must give the same result as the one that takes
    // Properties.
    EXPECT_EQ(TextPairs(receiver.Merge(other.Data())), TextPairs(merged));
}

TEST(PropertiesTest, MergingWithEmptyGivesAnEqualCopy) {
    Properties receiver{{"name", "Racer"}};
    auto merged = receiver.Merge(Properties::Empty());
    // Equality is checked in both directions, since one call would miss extra keys on the other
    // side. The text "Racer" compares equal because the merge copies the handle and not the
    // characters.
    EXPECT_TRUE(merged.Equals(receiver));
    EXPECT_TRUE(receiver.Equals(merged));
    merged.Add("more", true);
    EXPECT_FALSE(receiver.ContainsKey("more"));
}

TEST(PropertiesTest, BuildingCopiesInAndDataCopiesOut) {
    Properties::Map source;
    source.Set("a", 1);
    Properties properties(source);
    // Each step changes one side after the copy: first the source map, then the map from Data(),
    // then the original behind From().
    source.Set("b", 2);
    EXPECT_FALSE(properties.ContainsKey("b"));

    auto data = properties.Data();
    data.Set("c", 3);
    EXPECT_FALSE(properties.ContainsKey("c"));

    const auto copy = Properties::From(properties);
    properties.Add("d", 4);
    EXPECT_FALSE(copy.ContainsKey("d"));
}

TEST(PropertiesTest, AddReplacesAValueInItsPlace) {
    Properties properties{{"a", 1}, {"b", 2}};
    // A replaced value keeps its position, so "a" stays ahead of "b".
    properties.Add("a", 5);
    EXPECT_EQ(TextPairs(properties), (Pairs{{"a", "5"}, {"b", "2"}}));
}

TEST(PropertiesTest, ReadingAMissingKeyFails) {
    const Properties properties{{"a", 1}};
    EXPECT_EQ(properties["a"].ToString(), "1");
    // Reading never inserts, unlike operator[] on std::map. The check after it confirms that the
    // failed read left no "x" behind.
    EXPECT_THROW(properties["x"], System::KeyNotFoundException);
    EXPECT_FALSE(properties.ContainsKey("x"));
}

TEST(PropertiesTest, GetLogWritesOneLinePerPairInOrder) {
    // Every pair ends with a newline, the last one included, while an empty object gives no text
    // at all.
    EXPECT_EQ(Properties::Empty().GetLog(), "");
    EXPECT_EQ((Properties{{"x", 5}}).GetLog(), "Key: x - Value: 5\n");
    EXPECT_EQ((Properties{{"screen", "shop"}, {"paid", true}, {"price", 0.99}}).GetLog(),
              "Key: screen - Value: shop\nKey: paid - Value: True\nKey: price - Value: 0.99\n");
}

TEST(PropertiesTest, EqualsIsOneSidedAndComparesTextsByInstance) {
    // One text instance used on both sides of a case below. Two "Racer" literals would each make
    // their own instance and so compare as different.
    const auto shared = std::make_shared<const std::string>("Racer");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        Properties left;
        Properties right;
        bool equal;
    };
    // The first two cases hold the same data with the sides swapped and give opposite results.
    // Kinds must match before values are compared, so a 32 bit 5 differs from a 64 bit 5, and not
    // a number counts as equal to itself, unlike with the plain == operator.
    const std::vector<Case> cases{
        {"subset equals superset", {{"a", 1}}, {{"a", 1}, {"b", 2}}, true},
        {"superset differs from subset", {{"a", 1}, {"b", 2}}, {{"a", 1}}, false},
        {"empty equals anything", {}, {{"a", 1}}, true},
        {"different number", {{"a", 1}}, {{"a", 2}}, false},
        {"same text instance", {{"n", shared}}, {{"n", shared}}, true},
        {"equal texts made apart", {{"n", "Racer"}}, {{"n", "Racer"}}, false},
        {"32 and 64 bit are different kinds", {{"a", 5}}, {{"a", std::int64_t{5}}}, false},
        {"float and double are different kinds", {{"a", 2.0f}}, {{"a", 2.0}}, false},
        {"switches by value", {{"on", true}}, {{"on", true}}, true},
        {"not a number equals itself", {{"x", nan}}, {{"x", nan}}, true},
        {"dates by value",
         {{"d", Json::DateTime(1970, 1, 1, 0, 1, 0, System::DateTimeKind::Utc)}},
         {{"d", Json::DateTime(1970, 1, 1, 0, 1, 0, System::DateTimeKind::Utc)}},
         true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.left.Equals(c.right), c.equal) << c.name;
}

TEST(PropertiesTest, ValuesHaveALocaleFreeTextForm) {
    // Switches are written with a capital letter, whole doubles without decimals (2.0 gives "2"),
    // and dates in ISO form with a "Z" for UTC. The shift gives 2 to the power of 40, a value that
    // does not fit in 32 bits.
    const std::vector<std::pair<PropertyValue, std::string>> cases{
        {"text", "text"},
        {std::string("owned"), "owned"},
        {true, "True"},
        {false, "False"},
        {-7, "-7"},
        {std::int64_t{1} << 40, "1099511627776"},
        {0.99, "0.99"},
        {2.0, "2"},
        {0.5f, "0.5"},
        {Json::DateTime(1970, 1, 2, 0, 0, 0, System::DateTimeKind::Utc), "1970-01-02T00:00:00Z"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.ToString(), text);
}

TEST(PropertiesTest, ANullTextHandleIsRefused) {
    // An empty handle has no text to show or compare, so it is refused when the value is built and
    // not later when it is read.
    EXPECT_THROW(PropertyValue(PropertyValue::Text{}), System::ArgumentNullException);
}

// Integer keys added as 2 then 1 show that the order comes from insertion and not from sorting.
// Key 2 takes "TWO" in its old first place, and the source still holds "two" afterwards.
TEST(DictionaryExtensionsTest, MergeWorksForAnyKeyAndValueKinds) {
    Collections::OrderedDictionary<int, std::string> source;
    source.Set(2, "two");
    source.Set(1, "one");
    Collections::OrderedDictionary<int, std::string> other;
    other.Set(3, "three");
    other.Set(2, "TWO");

    const auto merged = Helper::DictionaryExtensions::Merge(source, other);

    std::vector<std::pair<int, std::string>> entries(merged.begin(), merged.end());
    EXPECT_EQ(entries,
              (std::vector<std::pair<int, std::string>>{{2, "TWO"}, {1, "one"}, {3, "three"}}));
    EXPECT_EQ(source.At(2), "two");
}

TEST(AnalyticEventTest, HasRequieredPropertiesWhenEveryNameIsAKey) {
    Properties::Map map;
    map.Set("pack", "starter");
    map.Set("price", 0.99);
    struct Case {
        std::vector<std::string> required;
        bool onMap;
        bool onEmpty;
    };
    // Each case gives the expected answer for the filled map and for an empty one. No required
    // names passes on both, one missing name out of two fails, and "PACK" fails because keys are
    // case-sensitive.
    const std::vector<Case> cases{
        {{}, true, true},
        {{"pack"}, true, false},
        {{"pack", "price"}, true, false},
        {{"pack", "coins"}, false, false},
        {{"PACK"}, false, false},
    };
    for (const auto& c : cases) {
        const auto event = AnalyticEvent::With("mon_buy_booster", c.required);
        EXPECT_EQ(event.HasRequieredProperties(map), c.onMap) << c.required.size();
        EXPECT_EQ(event.HasRequieredProperties({}), c.onEmpty) << c.required.size();
    }
}

TEST(RevenuePropertiesTest, WithFillsTheFiveMembers) {
    const auto revenue = RevenueProperties::With("coins_pack_1", 2, 1.99,
                                                 Functional::Maybe::ToMaybe(std::string("receipt")),
                                                 Functional::Maybe::Nothing);
    EXPECT_EQ(revenue.ProductId, "coins_pack_1");
    EXPECT_EQ(revenue.Quantity, 2);
    // Exact comparison of the double works because the price is only stored, not calculated with.
    EXPECT_EQ(revenue.Price, 1.99);
    EXPECT_EQ(revenue.Receipt.Value(), "receipt");
    // Nothing leaves the signature without a value, so HasValue must be asked before Value is
    // read.
    EXPECT_FALSE(revenue.ReceiptSignature.HasValue());
}

TEST(EventCategoriesTest, ElevenSharedCategoriesWithTheirPrefixes) {
    using Category = const EventCategories::EventCategory& (*)();
    // Holds the accessors as function pointers, so the loop can call each of them more than once.
    const std::vector<std::pair<Category, std::string>> cases{
        {&EventCategories::Connection, "con"},    {&EventCategories::Content, "cnt"},
        {&EventCategories::Conversion, "cnv"},    {&EventCategories::Economy, "ecn"},
        {&EventCategories::Error, "err"},         {&EventCategories::Gameplay, "gpy"},
        {&EventCategories::Monetization, "mon"},  {&EventCategories::Navigation, "nav"},
        {&EventCategories::Notifications, "nti"}, {&EventCategories::Progress, "prg"},
        {&EventCategories::Social, "soc"},
    };
    for (const auto& [category, prefix] : cases) {
        EXPECT_EQ(category().Prefix, prefix);
        EXPECT_EQ(category().GetPrefix(), prefix);
        // Comparing addresses shows that two calls return the same object and not two with equal
        // prefixes.
        EXPECT_EQ(&category(), &category()) << prefix;
    }
}

TEST(UserPropertyKeysTest, TheTwentyOneStandardKeys) {
    // Read through the interface, as code that is handed only an IUserPropertyKeys would do. The
    // expected names are written out, so a changed key fails here.
    const std::shared_ptr<const IUserPropertyKeys> keys = UserPropertyKeys::New();
    const std::vector<std::pair<std::string, std::string>> actual{
        {keys->USERNAME(), "username"},
        {keys->AGE(), "age"},
        {keys->GENDER(), "gender"},
        {keys->EMAIL(), "email"},
        {keys->IS_SOCIAL(), "is_social"},
        {keys->IS_BUYER(), "is_buyer"},
        {keys->JOIN_DATE(), "join_date"},
        {keys->DAYS_SINCE_JOIN(), "days_since_join"},
        {keys->DAYS_SINCE_INSTALL(), "days_since_install"},
        {keys->REGISTRATION_TYPE(), "registration_type"},
        {keys->APPSFLYER_MEDIA_SOURCE(), "appsflyer_media_source"},
        {keys->IS_PRO(), "is_pro"},
        {keys->AB_TEST_GROUP(), "ab_test_group"},
        {keys->TAGS(), "tags"},
        {keys->MOD_1000(), "mod_1000"},
        {keys->COINS_BALANCE(), "coins_balance"},
        {keys->GEMS_BALANCE(), "gems_balance"},
        {keys->TUTORIAL_FINISHED(), "tutorial_finished"},
        {keys->LEVEL(), "level"},
        {keys->LANGUAGE_DEVICE(), "language_device"},
        {keys->LANGUAGE_APP(), "language_app"},
    };
    for (const auto& [key, expected] : actual) EXPECT_EQ(key, expected);
}

}  // namespace
}  // namespace Norvale::Analytics

/*
 * Checks Map, the helpers that build and walk maps, and OrderedDictionary used directly. The map
 * tests put entries in and read them back through Get, the indexer, Keys and Values, covering null
 * values, absent and null keys, order and sharing. The extension tests walk a map with ForEach and
 * turn groups into maps. The last test removes half of a dictionary's entries and checks what the
 * rest look like.
 */
#include "core/collections/Map.h"
#include "core/collections/MapExtensions.h"
#include "core/maybe/CountingRange.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Collections {
namespace {

using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;
using Functional::Maybe::Testing::Collect;
using Handle = std::shared_ptr<int>;
using TextMap = Map<std::string, int>;

// Get gives Nothing for a stored null just as for an absent key, so ContainsKey is what tells the
// two apart.
TEST(MapTest, NullValuesAreStoredButGetAndRemoveGiveNothing) {
    auto map = Map<std::string, Handle>::Empty();
    map->Put("null", nullptr);
    map->Put("one", std::make_shared<int>(1));
    EXPECT_TRUE(map->ContainsKey("null"));
    EXPECT_EQ(map->Size(), 2u);
    EXPECT_FALSE(map->Get("null").HasValue());
    EXPECT_EQ(*map->Get("one").Value(), 1);

    // Nothing here does not mean the key was absent: the entry does go, taking the size from 2 to
    // 1.
    EXPECT_FALSE(map->Remove("null").HasValue());
    EXPECT_FALSE(map->ContainsKey("null"));
    EXPECT_EQ(map->Size(), 1u);
    EXPECT_EQ(*map->Remove("one").Value(), 1);
    EXPECT_TRUE(map->IsEmpty());
}

TEST(MapTest, AbsentKeys) {
    auto map = Map<std::string, int>::Of({{"zero", 0}});
    EXPECT_EQ(map->Get("zero"), ToMaybe(0));  // a value kind is present whenever its key is
    EXPECT_EQ(map->Get("Zero"), Nothing);     // keys are case-sensitive
    EXPECT_EQ(map->Remove("missing"), Nothing);
    EXPECT_EQ(map->Size(), 1u);
    try {
        (void)(*map)["missing"];
        FAIL() << "reading an absent key must fail";
    } catch (const System::KeyNotFoundException& e) {
        // OrderedDictionary::At words its error this way. Detail::KeyText quotes the key for text
        // and arithmetic types, and adds nothing for others.
        EXPECT_STREQ(e.what(), "The given key 'missing' was not present in the dictionary.");
    }
}

TEST(MapTest, NullKeysAreRefused) {
    auto map = Map<Handle, int>::Empty();
    // An empty handle counts as a null key, which every operation below must refuse, the plain
    // lookups included, rather than report as absent.
    const Handle null;
    EXPECT_THROW(map->Put(null, 1), System::ArgumentNullException);
    EXPECT_THROW((void)map->Get(null), System::ArgumentNullException);
    EXPECT_THROW((void)map->ContainsKey(null), System::ArgumentNullException);
    EXPECT_THROW((void)map->Remove(null), System::ArgumentNullException);
    EXPECT_THROW((void)(*map)[null], System::ArgumentNullException);
}

// The second "a" replaces the value 1 with 2 but keeps the first place, so three entries give size
// 2 and the order a, b.
TEST(MapTest, OfPutsEntriesInOrderSoTheLaterWins) {
    const auto map = Map<std::string, int>::Of({{"a", 1}, {"b", 5}, {"a", 2}});
    EXPECT_EQ(map->Size(), 2u);
    EXPECT_EQ((*map)["a"], 2);
    EXPECT_EQ(Collect(map->Keys()), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(TextMap::Of({})->IsEmpty());

    // Of also takes a ready list of entries, not just a braced one.
    const std::vector<Map<std::string, int>::Entry> entries = {CreateEntry(std::string("c"), 3)};
    EXPECT_EQ((*Map<std::string, int>::Of(entries))["c"], 3);
}

TEST(MapTest, KeysKeepInsertionOrderAndAreLive) {
    auto map = Map<std::string, int>::Empty();
    // Taken while the map is still empty, so the keys collected from it below show that it reads
    // the map as it is at that moment and is no snapshot.
    const auto keys = map->Keys();
    for (const char* key : {"z", "a", "m"}) map->Put(key, 0);
    map->Put("a", 9);  // replacing keeps the place
    EXPECT_EQ(Collect(keys), (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_EQ(Values(*map), (std::vector<int>{0, 9, 0}));
    // Removing "z" closes the gap without moving "a" and "m", and the new "b" goes to the end.
    map->Remove("z");
    map->Put("b", 1);
    EXPECT_EQ(Collect(keys), (std::vector<std::string>{"a", "m", "b"}));
}

TEST(MapTest, ToMapSharesTheDictionary) {
    auto dictionary = std::make_shared<OrderedDictionary<std::string, int>>();
    const auto map = Map<std::string, int>::ToMap(dictionary);
    // Written after the map was made: the map sees it because it wraps the dictionary instead of
    // copying it. The Put below checks the other direction.
    dictionary->Set("later", 4);
    EXPECT_EQ(map->Get("later"), ToMaybe(4));
    map->Put("back", 5);
    EXPECT_TRUE(dictionary->ContainsKey("back"));
    EXPECT_THROW(TextMap::ToMap(nullptr), System::ArgumentNullException);
}

TEST(MapTest, EmptyMap) {
    const auto map = Map<std::string, std::string>::Empty();
    EXPECT_TRUE(map->IsEmpty());
    EXPECT_EQ(map->Size(), 0u);
    EXPECT_TRUE(Values(*map).empty());
    EXPECT_TRUE(map->Keys().empty());
}

TEST(MapExtensionsTest, ForEachVisitsKeysInOrderAndFailsWhenTheMapChanges) {
    const auto map = Map<std::string, int>::Of({{"b", 2}, {"a", 1}});
    std::vector<std::string> seen;
    ForEach(*map, [&](const std::string& key, int value) {
        seen.push_back(key + "=" + std::to_string(value));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"b=2", "a=1"}));

    int visited = 0;
    // The first call, for "b", adds "b+". The step towards "a" then finds the map changed and
    // throws, so the action has run once.
    EXPECT_THROW(ForEach(*map,
                         [&](const std::string& key, int) {
                             ++visited;
                             map->Put(key + "+", 0);
                         }),
                 System::InvalidOperationException);
    EXPECT_EQ(visited, 1);
}

TEST(MapExtensionsTest, GroupsBecomeMapsOfFirstOrAllElements) {
    const std::map<char, std::vector<std::string>> byFirstLetter = {{'a', {"apple", "avocado"}},
                                                                    {'b', {"banana"}}};
    // ToMultiMap keeps the whole group under 'a', while ToMap below keeps just its first element,
    // "apple".
    const auto multi = ToMultiMap(byFirstLetter);
    EXPECT_EQ((*multi)['a'], (std::vector<std::string>{"apple", "avocado"}));
    EXPECT_EQ((*multi)['b'], std::vector<std::string>{"banana"});
    const auto first = ToMap(byFirstLetter);
    EXPECT_EQ((*first)['a'], "apple");
    EXPECT_EQ((*first)['b'], "banana");

    // A vector of pairs is used because a std::map could not hold 'x' twice. Both helpers use Add,
    // which throws at the second 'x' where Set would replace the value.
    const std::vector<std::pair<char, std::vector<int>>> repeated = {{'x', {1}}, {'x', {2}}};
    EXPECT_THROW(ToMap(repeated), System::DuplicateKeyException);
    EXPECT_THROW(ToMultiMap(repeated), System::DuplicateKeyException);
}

TEST(OrderedDictionaryTest, ChurnKeepsOrderAndLookups) {
    OrderedDictionary<int, int> dictionary;
    for (int i = 0; i < 100; ++i) dictionary.Set(i, i * 10);
    std::optional<int> removed;
    // Removing the even keys leaves 50 holes and 50 entries. CompactIfSparse packs when holes
    // outnumber entries, so the holes stay and the walk below has to step over them.
    for (int i = 0; i < 100; i += 2) ASSERT_TRUE(dictionary.Remove(i, removed));
    EXPECT_FALSE(dictionary.Remove(0, removed));
    EXPECT_EQ(dictionary.Count(), 50u);
    // The odd keys 1, 3, 5 and so on remain in insertion order, each with ten times its key as
    // value.
    int expected = 1;
    for (const auto& [key, value] : dictionary) {
        EXPECT_EQ(key, expected);
        EXPECT_EQ(value, expected * 10);
        expected += 2;
    }
    EXPECT_EQ(dictionary.At(99), 990);
    EXPECT_THROW(dictionary.Add(99, 0), System::DuplicateKeyException);
    EXPECT_EQ(Functional::Maybe::Lookup(dictionary, 51), ToMaybe(510));
}

}  // namespace
}  // namespace Norvale::Collections

/*
 * Tests lookup, placeholder substitution, plural keys and the key-not-found event, mostly through
 * a translator built from one small table. The fixture records each missing key, so a test can
 * check both the returned text and the events raised. ValueParser is also driven directly with
 * generated maps, to reach its limits on nested keys. The last tests change the list of handlers,
 * once from several threads.
 */
#include "platform_if/runtime/FalseWarnings.h"
#include "toolkit/translation/DefaultTranslator.h"
#include "toolkit/translation/TranslatorFactory.h"
#include "toolkit/translation/ValueParser.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace Norvale::Translation {
namespace {

// TID_NESTED names its key in small letters, "@%01", "@%0" and "{#}" are forms that positional
// values leave alone, and TID_MANY goes past nine to tell "@%1" from "@%10".
constexpr const char* Table =
    "TID ID;en\n"
    "TID_DAY;Day @%1\n"
    "TID_TWO;@%1 and @%2\n"
    "TID_NESTED;See {#tid_other}\n"
    "TID_OTHER;number @%1\n"
    "TID_HELLO;Hello {name}\n"
    "TID_MIXED;Hello {name}, @%1 @%01\n"
    "TID_MISSINGREF;{#TID_NOPE} stays\n"
    "TID_SELF;again {#TID_SELF}\n"
    "TID_LOOP_A;a {#TID_LOOP_B}\n"
    "TID_LOOP_B;b {#TID_LOOP_A}\n"
    "TID_MANY;@%1 @%2 @%3 @%4 @%5 @%6 @%7 @%8 @%9 @%10 @%11 @%12 {x}\n"
    "TID_ZERO;@%0\n"
    "TID_HASH;{#} {#tid_day}\n";

class TranslatorTest : public testing::Test {
  protected:
    // The handler is added in the constructor's body, when the list it writes to already exists,
    // although that list is declared after the translator.
    TranslatorTest() : translator(TranslatorFactory::Create(Table, "", "")) {
        translator->AddOnKeyNotFound([this](const std::string& key) { missing.push_back(key); });
    }

    std::shared_ptr<Translator> translator;
    std::vector<std::string> missing;
};

TEST_F(TranslatorTest, TranslateFindsAnyCaseAndLeavesPlaceholdersAsWritten) {
    EXPECT_EQ(translator->Translate("tid_day"), "Day @%1");
    EXPECT_EQ(translator->Translate("Tid_Day"), "Day @%1");
    EXPECT_EQ(translator->Translate("TID_NESTED"), "See {#tid_other}");
    EXPECT_TRUE(missing.empty());
}

TEST_F(TranslatorTest, AMissingKeyGivesTheKeyInCapitalsAndRaisesTheEvent) {
    EXPECT_EQ(translator->Translate("day_x"), "DAY_X");
    // The key in capitals is treated as a text, so its placeholder is filled, while the event gets
    // the key from before the substitution.
    EXPECT_EQ(translator->TranslateByPosition("gone_@%1", {5}), "GONE_5");
    EXPECT_EQ(missing, (std::vector<std::string>{"DAY_X", "GONE_@%1"}));
}

struct PositionCase {
    const char* key;
    PositionalValues values;
    std::string expected;
};

class TranslateByPositionTest : public TranslatorTest,
                                public testing::WithParamInterface<PositionCase> {};

TEST_P(TranslateByPositionTest, Substitutes) {
    EXPECT_EQ(translator->TranslateByPosition(GetParam().key, GetParam().values),
              GetParam().expected)
        << GetParam().key;
    EXPECT_TRUE(missing.empty());
}

// TID_SELF shows the rule for loops: the starting text is not counted as an open key, so
// {#TID_SELF} is expanded once, giving "again again ", and the placeholder met inside that
// expansion stays. TID_LOOP_A likewise opens TID_LOOP_B, then TID_LOOP_A, and stops at the second
// {#TID_LOOP_B}. With one value, TID_MANY changes "@%1" but not "@%10".
INSTANTIATE_TEST_SUITE_P(
    Cases, TranslateByPositionTest,
    testing::Values(
        PositionCase{"tid_day", {3}, "Day 3"}, PositionCase{"tid_day", {-12}, "Day -12"},
        PositionCase{"tid_day", {0.5}, "Day 0.5"},
        PositionCase{"tid_day", {"Monday"}, "Day Monday"},
        PositionCase{"tid_day", {nullptr}, "Day @%1"}, PositionCase{"tid_day", {}, "Day @%1"},
        PositionCase{"tid_two", {"x"}, "x and @%2"},
        PositionCase{"tid_two", {"x", "y", "z"}, "x and y"},
        // A key placeholder's text is substituted with the same values.
        PositionCase{"tid_nested", {7}, "See number 7"},
        // A key placeholder of a missing key stays, and raises nothing.
        PositionCase{"tid_missingref", {}, "{#TID_NOPE} stays"},
        // Values go in as they are: they never bring placeholders or other texts in.
        PositionCase{"tid_day", {"{#TID_OTHER}"}, "Day {#TID_OTHER}"},
        PositionCase{"tid_day", {"@%1"}, "Day @%1"},
        PositionCase{"tid_day", {"{#tid_self}"}, "Day {#tid_self}"},
        // Texts that refer back to themselves end, leaving the repeated placeholder as written.
        PositionCase{"tid_self", {}, "again again {#TID_SELF}"},
        PositionCase{"tid_loop_a", {}, "a b a {#TID_LOOP_B}"},
        PositionCase{"tid_many", {}, "@%1 @%2 @%3 @%4 @%5 @%6 @%7 @%8 @%9 @%10 @%11 @%12 {x}"},
        PositionCase{"tid_many", {"A"}, "A @%2 @%3 @%4 @%5 @%6 @%7 @%8 @%9 @%10 @%11 @%12 {x}"},
        PositionCase{"tid_zero", {"first"}, "@%0"}, PositionCase{"tid_hash", {4}, "{#} Day 4"}));

TEST_F(TranslatorTest, TranslateByNameMatchesNamesExactly) {
    auto named = NewNamedValues();
    // Names, unlike keys, are compared with their case: "Name" does not fill {name}.
    named->Put("Name", ParamValue("wrong case"));
    EXPECT_EQ(translator->TranslateByName("tid_hello", *named), "Hello {name}");
    named->Put("name", ParamValue("Ana"));
    EXPECT_EQ(translator->TranslateByName("tid_hello", *named), "Hello Ana");
    named->Put("name", ParamValue("{#TID_DAY}"));
    EXPECT_EQ(translator->TranslateByName("tid_hello", *named), "Hello {#TID_DAY}");
    // A null value counts as no value, so the placeholder is written back rather than an empty
    // text.
    named->Put("name", ParamValue(nullptr));
    EXPECT_EQ(translator->TranslateByName("tid_hello", *named), "Hello {name}");
}

TEST_F(TranslatorTest, MixedParamsCarryNamedAndPositionalValues) {
    auto builder = MixedParamsBuilder::NewInstance();
    builder.SetPositionalValues({"first"}).SetNamedValue("name", "Ana");
    const auto params = builder.Build();
    EXPECT_EQ(translator->TranslateByName("tid_mixed", *params), "Hello Ana, first @%01");

    // The built parameters are the builder's own map: later values are seen.
    builder.SetNamedValue("name", "Bea").SetNamedValue("@%0", "zero");
    EXPECT_EQ(translator->TranslateByName("tid_mixed", *params), "Hello Bea, first @%01");
    // Positional values start at "@%1", so "@%0" is filled here by a named value whose name is the
    // whole placeholder.
    EXPECT_EQ(translator->TranslateByName("tid_zero", *params), "zero");
    EXPECT_EQ(params->GetParameters(), params->GetParameters());
}

TEST_F(TranslatorTest, AddKeysReplacesAndAdds) {
    auto added = NewTranslationMap();
    added->Put("TID_DAY", "Jour @%1");
    added->Put("TID_NEW", "new");
    translator->AddKeys(*added);
    EXPECT_EQ(translator->TranslateByPosition("tid_day", {2}), "Jour 2");
    EXPECT_EQ(translator->Translate("tid_new"), "new");
    EXPECT_EQ(translator->Translate("tid_two"), "@%1 and @%2");
    EXPECT_EQ(added->Size(), 2u);
}

TEST(TranslateSingularOrPluralTest, ChoosesThePluralKeyForEveryValueButOne) {
    std::vector<std::string> missing;
    // Quotes are doubled inside a quoted CSV field, so the value read is {"one":"@%1
    // coin","other":"@%1 coins"}. Its two forms become the texts of TID_COINS and
    // TID_COINS_PLURAL.
    const auto translator = TranslatorFactory::Create(
        "coins,\"{\"\"one\"\":\"\"@%1 coin\"\",\"\"other\"\":\"\"@%1 coins\"\"}\"", "", "");
    translator->AddOnKeyNotFound([&](const std::string& key) { missing.push_back(key); });
    EXPECT_EQ(translator->TranslateSingularOrPlural("tid_coins", 1), "1 coin");
    EXPECT_EQ(translator->TranslateSingularOrPlural("tid_coins", 0), "0 coins");
    EXPECT_EQ(translator->TranslateSingularOrPlural("tid_coins", -3), "-3 coins");
    // Only the TID_ form of a key-value table's key has a plural entry.
    EXPECT_EQ(translator->TranslateSingularOrPlural("coins", 2), "COINS_PLURAL");
    EXPECT_EQ(missing, std::vector<std::string>{"COINS_PLURAL"});
}

TEST(ValueParserBounds, ChainsAndFanOutOfKeysStayBounded) {
    auto keys = NewTranslationMap();
    // False at -O3: see FalseWarnings.h.
    NORVALE_FALSE_GCC_CONCAT_WARNINGS_BEGIN
    for (int i = 0; i < 100; ++i) {
        keys->Put("K" + std::to_string(i), "<{#K" + std::to_string(i + 1) + "}>");
    }
    NORVALE_FALSE_GCC_CONCAT_WARNINGS_END
    const auto chain = ValueParser::With("{#K0}").Parse(*keys, nullptr, nullptr);
    // Expanding K0 to K15 opens 16 keys, each adding one "<" before and one ">" after. {#K16} is
    // then met at the limit and stays in the middle as written.
    EXPECT_EQ(chain, std::string(ValueParser::MaxKeyDepth, '<') + "{#K" +
                         std::to_string(ValueParser::MaxKeyDepth) + "}" +
                         std::string(ValueParser::MaxKeyDepth, '>'));

    // Each level quadruples the text: without the bounds this would be 4^30 long.
    auto fan = NewTranslationMap();
    // False at -O3: see FalseWarnings.h.
    NORVALE_FALSE_GCC_CONCAT_WARNINGS_BEGIN
    for (int i = 0; i < 30; ++i) {
        const auto next = "{#F" + std::to_string(i + 1) + "}";
        fan->Put("F" + std::to_string(i), next + next + next + next);
    }
    NORVALE_FALSE_GCC_CONCAT_WARNINGS_END
    fan->Put("F30", std::string(4096, 'x'));
    const auto fanned = ValueParser::With("{#F0}").Parse(*fan, nullptr, nullptr);
    // The depth limit stops each branch at F16, so F30 is not reached, and the count limit ends
    // the fan-out. The 1024 expansions bring in 4096 placeholders, which with the first make 4097;
    // 1024 are expanded and 3073 stay, at six characters or fewer each. That is at most 18438
    // characters, far below the bound tested.
    EXPECT_LE(fanned.size(), ValueParser::MaxKeyResultSize + 4096);
}

TEST(KeyNotFoundEventTest, HandlersRunInOrderAndCanBeRemoved) {
    const auto translator = TranslatorFactory::Create("", "", "");
    std::string calls;
    const auto first = translator->AddOnKeyNotFound([&](const std::string&) { calls += "1"; });
    translator->AddOnKeyNotFound([&](const std::string&) { calls += "2"; });
    translator->Translate("a");
    translator->RemoveOnKeyNotFound(first);
    // Removing the same token again does nothing, and the second handler stays. The calls add "12"
    // for the first miss and "2" for the next.
    translator->RemoveOnKeyNotFound(first);
    translator->Translate("b");
    EXPECT_EQ(calls, "122");
}

TEST(KeyNotFoundEventTest, HandlersCanBeAddedAndRemovedFromOtherThreads) {
    const auto translator = TranslatorFactory::Create("", "", "");
    std::atomic<int> heard{0};
    const auto kept = translator->AddOnKeyNotFound([&](const std::string&) { ++heard; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // Each thread adds and removes its own handlers, while Translate stays on the test's
        // thread, as Translator asks.
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                translator->RemoveOnKeyNotFound(
                    translator->AddOnKeyNotFound([](const std::string&) {}));
            }
        });
    }
    // Runs before the joins, so that events are raised while the other threads may still be
    // changing the handlers.
    for (int i = 0; i < 1000; ++i) translator->Translate("missing");
    for (auto& thread : threads) thread.join();
    // Exactly one call for each miss: the kept handler was neither skipped nor run twice while the
    // list changed.
    EXPECT_EQ(heard.load(), 1000);
    translator->RemoveOnKeyNotFound(kept);
    translator->Translate("missing");
    EXPECT_EQ(heard.load(), 1000);
}

}  // namespace
}  // namespace Norvale::Translation

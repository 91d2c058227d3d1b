/*
 * Pins down how lookups, dequeues and flag helpers meet Maybe: a null handle comes out as Nothing,
 * while a plain zero stays present. The tests also check side effects, through container sizes and
 * call counters, because the returned Maybe alone does not show what was removed or run.
 */
#include "core/maybe/Maybe.h"
#include "core/maybe/MaybeBoolean.h"
#include "core/maybe/MaybeDictionary.h"
#include "core/maybe/MaybeQueue.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <unordered_map>

namespace Functional::Maybe {
namespace {

TEST(MaybeDictionaryTest, LookupTurnsAbsentKeysAndNullValuesIntoNothing) {
    const std::unordered_map<std::string, std::shared_ptr<int>> handles = {
        {"one", std::make_shared<int>(1)}, {"null", nullptr}};
    EXPECT_EQ(*Lookup(handles, "one").Value(), 1);
    EXPECT_FALSE(Lookup(handles, "null").HasValue());
    EXPECT_FALSE(Lookup(handles, "missing").HasValue());
    // Looking up "missing" must not insert it, as operator[] on the map would; the two original
    // entries remain.
    EXPECT_EQ(handles.size(), 2u);

    const std::map<std::string, int> numbers = {{"zero", 0}};
    EXPECT_EQ(Lookup(numbers, "zero"), ToMaybe(0));
    EXPECT_FALSE(Lookup(numbers, "one").HasValue());
}

TEST(MaybeQueueTest, DequeueTakesTheHeadEvenWhenItIsNull) {
    std::queue<std::shared_ptr<int>> queue;
    EXPECT_FALSE(DequeueMaybe(queue).HasValue());
    EXPECT_TRUE(queue.empty());

    queue.push(nullptr);
    queue.push(std::make_shared<int>(2));
    // The null head is removed although the answer is Nothing, so the size drops from 2 to 1. A
    // caller therefore can't take Nothing to mean that the queue is empty.
    EXPECT_FALSE(DequeueMaybe(queue).HasValue());
    EXPECT_EQ(queue.size(), 1u);
    EXPECT_EQ(*DequeueMaybe(queue).Value(), 2);
    EXPECT_TRUE(queue.empty());

    std::deque<int> numbers = {5, 6};
    EXPECT_EQ(DequeueMaybe(numbers), ToMaybe(5));
    EXPECT_EQ(numbers.size(), 1u);
}

TEST(MaybeBooleanTest, ThenCallsTheFactoryOnlyWhenTrue) {
    int calls = 0;
    auto factory = [&] {
        ++calls;
        return std::string("made");
    };
    EXPECT_FALSE(Then(false, factory).HasValue());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Then(true, factory), ToMaybe(std::string("made")));
    EXPECT_EQ(calls, 1);
    // The condition is true and the factory runs, yet its null handle still gives Nothing.
    EXPECT_FALSE(Then(true, [] { return std::shared_ptr<int>{}; }).HasValue());

    EXPECT_EQ(ThenValue(true, 0), ToMaybe(0));
    EXPECT_FALSE(ThenValue(false, 0).HasValue());
    EXPECT_FALSE(ThenValue(true, std::shared_ptr<int>{}).HasValue());
}

TEST(MaybeBooleanTest, DoWhenTrueRunsExactlyOneAction) {
    struct Case {
        Maybe<bool> flag;
        int whenTrue, orElse;
    };
    for (const auto& c :
         {Case{ToMaybe(true), 1, 0}, Case{ToMaybe(false), 0, 1}, Case{Nothing, 0, 1}}) {
        int whenTrue = 0, orElse = 0, single = 0;
        DoWhenTrue(
            c.flag, [&] { ++whenTrue; }, [&] { ++orElse; });
        // Without an orElse, a false or empty flag runs nothing, so this counter must match
        // whenTrue in all three cases.
        DoWhenTrue(c.flag, [&] { ++single; });
        EXPECT_EQ(whenTrue, c.whenTrue) << c.flag.ToString();
        EXPECT_EQ(orElse, c.orElse) << c.flag.ToString();
        EXPECT_EQ(single, c.whenTrue) << c.flag.ToString();
    }
}

}  // namespace
}  // namespace Functional::Maybe

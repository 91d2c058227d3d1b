/*
 * Checks the operations of Maybe and the function wrappers by their results and by how often they
 * run the functions handed to them. Counters captured by reference make a call in the wrong state
 * fail a test even when the result is right. A recurring rule is that a null handle answered by a
 * selector, a composer or a wrapped function becomes Nothing, while 0 and false stay present.
 * Operations that return a plain value, such as SelectOrElse, hand a null back unchanged.
 */
#include "core/maybe/Maybe.h"
#include "core/maybe/MaybeFunctionalWrappers.h"
#include "platform_if/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Functional::Maybe {
namespace {

// Counts the calls of the functions handed to an operation, so each test can say which ran.
struct Calls {
    int fn = 0;
    int orElse = 0;
};

struct Node {
    int id;
    Maybe<int> parent;
};

TEST(MaybeSelectTest, NullHandleResultBecomesNothingButDefaultValuesStay) {
    const auto present = ToMaybe(3);
    EXPECT_FALSE(present.Select([](int) { return std::shared_ptr<int>{}; }).HasValue());
    // 0 and false are values rather than null handles, so they stay present. Testing the result
    // for truth instead of for null would lose them.
    EXPECT_EQ(present.Select([](int) { return 0; }), ToMaybe(0));
    EXPECT_EQ(present.Select([](int) { return false; }), ToMaybe(false));
    EXPECT_EQ(present.Select([](int x) { return std::to_string(x); }), ToMaybe(std::string("3")));

    // A Maybe answer is not flattened by Select: it is a present Maybe holding that answer.
    const auto nested = present.Select([](int) { return Maybe<int>(); });
    EXPECT_TRUE(nested.HasValue());
    EXPECT_FALSE(nested.Value().HasValue());
}

TEST(MaybeSelectTest, EmptyNeverCallsTheFunctions) {
    // One counter serves all four operations, and each lambda raises it when called, so the single
    // check at the end covers them together.
    Calls calls;
    const Maybe<int> empty;
    EXPECT_FALSE(empty.Select([&](int x) { return ++calls.fn + x; }).HasValue());
    EXPECT_FALSE(empty.Where([&](int) { return ++calls.fn > 0; }).HasValue());
    EXPECT_FALSE(empty.SelectMany([&](int x) { return ToMaybe(x + ++calls.fn); }).HasValue());
    EXPECT_FALSE(empty.Do([&](int) { ++calls.fn; }).HasValue());
    EXPECT_EQ(calls.fn, 0);
}

TEST(MaybeSelectTest, SelectsMembersByPointer) {
    const auto node = ToMaybe(Node{7, Nothing});
    // A pointer to a data member has no call operator, so this compiles only while Select invokes
    // its selector the way std::invoke does.
    EXPECT_EQ(node.Select(&Node::id), ToMaybe(7));
}

TEST(MaybeSelectTest, SelectOrElseRunsExactlyOneBranchAndKeepsNullAnswers) {
    Calls calls;
    auto fn = [&](int) {
        ++calls.fn;
        return std::shared_ptr<int>{};
    };
    auto orElse = [&] {
        ++calls.orElse;
        return std::make_shared<int>(1);
    };
    // The result is a plain shared_ptr, so the null from fn is an answer and not an absence. It
    // must not send the call on to orElse.
    EXPECT_EQ(ToMaybe(2).SelectOrElse(fn, orElse), nullptr);
    EXPECT_EQ(calls.fn, 1);
    EXPECT_EQ(calls.orElse, 0);
    EXPECT_EQ(*Maybe<int>().SelectOrElse(fn, orElse), 1);
    // Still 1 from the call above, so the empty Maybe ran orElse alone.
    EXPECT_EQ(calls.fn, 1);
    EXPECT_EQ(calls.orElse, 1);
}

TEST(MaybeSelectTest, WhereKeepsOnlyMatchingValues) {
    const auto even = [](int x) { return x % 2 == 0; };
    EXPECT_EQ(ToMaybe(4).Where(even), ToMaybe(4));
    EXPECT_FALSE(ToMaybe(3).Where(even).HasValue());
}

TEST(MaybeSelectManyTest, ComposerRunsOnlyWhenBothArePresent) {
    int composed = 0;
    auto compose = [&](int x, int y) {
        ++composed;
        return x * 10 + y;
    };
    // The selector turns 1 into 2, and the composer gets the original value first: 1 * 10 + 2 =
    // 12. Swapped arguments would give 21.
    EXPECT_EQ(ToMaybe(1).SelectMany([](int x) { return ToMaybe(x + 1); }, compose), ToMaybe(12));
    EXPECT_EQ(composed, 1);
    EXPECT_FALSE(ToMaybe(1).SelectMany([](int) { return Maybe<int>(); }, compose).HasValue());
    EXPECT_FALSE(Maybe<int>().SelectMaybe([](int x) { return ToMaybe(x); }, compose).HasValue());
    // Neither way of missing a value reaches the composer: a selector that answers Nothing, or an
    // input that was empty to begin with.
    EXPECT_EQ(composed, 1);

    // A null composed handle gives Nothing.
    EXPECT_FALSE(ToMaybe(1)
                     .SelectMaybe([](int x) { return ToMaybe(x); },
                                  [](int, int) { return std::shared_ptr<int>{}; })
                     .HasValue());
    EXPECT_EQ(ToMaybe(5).SelectMaybe([](int x) { return ToMaybe(-x); }), ToMaybe(-5));
}

TEST(MaybeSideEffectsTest, ActionsRunByStateAndReturnTheInput) {
    struct Case {
        Maybe<int> input;
        // Expected runs in the order Do, DoWhenAbsent, first and second function of Match. A
        // present 6 gives 1, 0, 1, 0 and Nothing gives the reverse, 0, 1, 0, 1.
        int doRuns, absentRuns, matchPresentRuns, matchAbsentRuns;
    };
    for (const auto& c : std::vector<Case>{{ToMaybe(6), 1, 0, 1, 0}, {Nothing, 0, 1, 0, 1}}) {
        int doRuns = 0, absentRuns = 0, presentRuns = 0, elseRuns = 0;
        // Comparing with the input itself shows that an action cannot change what the next call in
        // a chain receives.
        EXPECT_EQ(c.input.Do([&](int) { ++doRuns; }), c.input);
        EXPECT_EQ(c.input.DoWhenAbsent([&] { ++absentRuns; }), c.input);
        EXPECT_EQ(c.input.Match([&](int) { ++presentRuns; }, [&] { ++elseRuns; }), c.input);
        EXPECT_EQ(doRuns, c.doRuns);
        EXPECT_EQ(absentRuns, c.absentRuns);
        EXPECT_EQ(presentRuns, c.matchPresentRuns);
        EXPECT_EQ(elseRuns, c.matchAbsentRuns);
    }
}

TEST(MaybeReturnsTest, OrElseFormsFallBackOnlyWhenEmpty) {
    Calls calls;
    auto factory = [&] {
        ++calls.orElse;
        return 9;
    };
    EXPECT_EQ(ToMaybe(1).OrElse(9), 1);
    EXPECT_EQ(Maybe<int>().OrElse(9), 9);
    // The factory stays unused for a present value. With OrElse the fallback is an argument and is
    // evaluated before the call in either case.
    EXPECT_EQ(ToMaybe(1).OrElseGet(factory), 1);
    EXPECT_EQ(calls.orElse, 0);
    EXPECT_EQ(Maybe<int>().OrElseGet(factory), 9);
    EXPECT_EQ(calls.orElse, 1);
    // The literal is converted to std::string, so the fallback need not have the exact element
    // type.
    EXPECT_EQ(Maybe<std::string>().OrElse("Racer"), "Racer");
}

TEST(MaybeReturnsTest, OrElseThrowRaisesTheFactoryFailureOnlyWhenEmpty) {
    int made = 0;
    auto failure = [&] {
        ++made;
        return System::KeyNotFoundException("no account");
    };
    EXPECT_EQ(ToMaybe(3).OrElseThrow(failure), 3);
    EXPECT_EQ(made, 0);
    // Catching the factory's own type shows that the failure is not thrown as a base class. That
    // would miss this handler and fail the test, and FAIL covers the case where nothing is thrown.
    try {
        (void)Maybe<int>().OrElseThrow(failure);
        FAIL() << "no failure raised";
    } catch (const System::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "no account");
    }
    EXPECT_EQ(made, 1);

    // A factory may also answer an exception_ptr. The exception inside has to be rethrown, since
    // throwing the pointer itself would not match std::out_of_range.
    auto asPointer = [] { return std::make_exception_ptr(std::out_of_range("late")); };
    EXPECT_THROW((void)Maybe<int>().OrElseThrow(asPointer), std::out_of_range);
}

TEST(MaybeReturnsTest, OrElseDefaultAndReturnToString) {
    EXPECT_EQ(Maybe<int>().OrElseDefault(), 0);
    // The return type is the plain handle, so null can come back here although ToMaybe would not
    // keep it as a present value.
    EXPECT_EQ(Maybe<std::shared_ptr<int>>().OrElseDefault(), nullptr);
    EXPECT_EQ(ToMaybe(8).OrElseDefault(), 8);
    EXPECT_EQ(ToMaybe(8).ReturnToString("none"), "8");
    EXPECT_EQ(Maybe<int>().ReturnToString("none"), "none");
}

TEST(MaybeCompositionsTest, OrFormsPreferThePresentFirstValue) {
    int factoryCalls = 0;
    // Answers a Maybe, unlike the factory of OrElseGet, and the result of OrGet stays one level
    // deep.
    auto factory = [&] {
        ++factoryCalls;
        return ToMaybe(2);
    };
    EXPECT_EQ(ToMaybe(1).Or(ToMaybe(2)), ToMaybe(1));
    EXPECT_EQ(Maybe<int>().Or(ToMaybe(2)), ToMaybe(2));
    EXPECT_EQ(Maybe<int>().Or(Nothing), Maybe<int>());
    EXPECT_EQ(Maybe<int>().Or(2), ToMaybe(2));
    EXPECT_EQ(ToMaybe(1).OrGet(factory), ToMaybe(1));
    EXPECT_EQ(factoryCalls, 0);
    EXPECT_EQ(Maybe<int>().OrGet(factory), ToMaybe(2));
    EXPECT_EQ(factoryCalls, 1);
    // A null plain second value gives Nothing.
    EXPECT_FALSE(Maybe<std::shared_ptr<int>>().Or(std::shared_ptr<int>{}).HasValue());
}

// The first value serves as a condition and is then dropped, so the two element types may differ.
// Nothing on either side gives Nothing.
TEST(MaybeCompositionsTest, ComposeNeedsTheFirstToBePresent) {
    EXPECT_EQ(ToMaybe(1).Compose(ToMaybe(std::string("b"))), ToMaybe(std::string("b")));
    EXPECT_FALSE(ToMaybe(1).Compose(Maybe<std::string>()).HasValue());
    EXPECT_FALSE(Maybe<int>().Compose(ToMaybe(std::string("b"))).HasValue());
}

TEST(MaybeCompositionsTest, FlattenWalksParentsUntilNothing) {
    // 3 -> 2 -> 1 -> Nothing
    int selectorCalls = 0;
    auto parentOf = [&](int id) {
        ++selectorCalls;
        return id > 1 ? ToMaybe(id - 1) : Maybe<int>();
    };
    EXPECT_EQ(ToMaybe(3).Flatten(parentOf), (std::vector<int>{3, 2, 1}));
    // One call per value, including the call for 1, whose empty answer ends the walk.
    EXPECT_EQ(selectorCalls, 3);
    EXPECT_EQ(ToMaybe(1).Flatten(parentOf), std::vector<int>{1});
    // The walk from 1 has added its own call to the 3, so the count must restart before the empty
    // case.
    selectorCalls = 0;
    EXPECT_TRUE(Maybe<int>().Flatten(parentOf).empty());
    EXPECT_EQ(selectorCalls, 0);
}

TEST(MaybeHelpersTest, PresenceTestsAndNothingOf) {
    EXPECT_TRUE(ToMaybe(0).IsSomething());
    EXPECT_FALSE(ToMaybe(0).IsNothing());
    EXPECT_TRUE(Maybe<int>().IsNothing());
    // The argument supplies a type and its value is ignored: neither "x" nor 2.5 is carried over.
    const Maybe<std::string> fromMaybe = NothingOf(ToMaybe(std::string("x")));
    const Maybe<double> fromValue = NothingOf(2.5);
    EXPECT_FALSE(fromMaybe.HasValue());
    EXPECT_FALSE(fromValue.HasValue());
}

TEST(MaybeFunctionalWrappersTest, WrappedTryGetTurnsNotFoundAndNullIntoNothing) {
    int tries = 0;
    // The key and value types are spelled out because Wrap cannot deduce them from a lambda. Its
    // own type is deduced.
    auto lookup = Wrap<std::string, std::shared_ptr<int>>(
        [&](const std::string& key, std::shared_ptr<int>& value) {
            ++tries;
            if (key == "missing") return false;
            // With the key "null" the lookup reports success but hands out a null handle, so
            // ToMaybe gives Nothing and the caller cannot tell it from a missing key.
            value = key == "null" ? nullptr : std::make_shared<int>(1);
            return true;
        });
    EXPECT_EQ(*lookup("one").Value(), 1);
    EXPECT_FALSE(lookup("null").HasValue());
    EXPECT_FALSE(lookup("missing").HasValue());
    EXPECT_EQ(tries, 3);
}

TEST(MaybeFunctionalWrappersTest, CatcherCatchesOnlyTheGivenFailureKind) {
    auto parse = Catcher<std::logic_error>([](const std::string& text) {
        // std::runtime_error does not derive from std::logic_error, so the handler in Catcher lets
        // it through to the caller.
        if (text == "range") throw std::runtime_error("not caught");
        if (text.empty()) throw std::invalid_argument("empty");  // derives from logic_error
        return std::stoi(text);
    });
    EXPECT_EQ(parse("12"), ToMaybe(12));
    EXPECT_FALSE(parse("").HasValue());
    EXPECT_THROW((void)parse("range"), std::runtime_error);

    // Nothing is thrown here: the empty result comes from ToMaybe on the null handle, not from the
    // catch clause.
    auto nullResult = Catcher<std::exception>([](int) { return std::shared_ptr<int>{}; });
    EXPECT_FALSE(nullResult(1).HasValue());
}

TEST(MaybeChainTest, ReadsLeftToRight) {
    struct Account {
        std::string name;
    };
    // The handle is present and the name is empty. Select gives a present "", because an empty
    // string is a value, Where then drops it, and OrElse supplies the fallback.
    const auto stored = ToMaybe(std::make_shared<Account>(Account{""}));
    const std::string name = stored.Select([](const auto& a) { return a->name; })
                                 .Where([](const std::string& n) { return !n.empty(); })
                                 .OrElse("Racer");
    EXPECT_EQ(name, "Racer");
}

}  // namespace
}  // namespace Functional::Maybe

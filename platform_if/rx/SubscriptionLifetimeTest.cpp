/*
 * Verifies that a finished stream frees what its lambdas captured, for several operators nested
 * inside a SelectMany. A shared token is captured by the stream under test and watched through a
 * weak pointer. The virtual scheduler runs the queued deliveries, then the stream and its handle
 * go out of scope and the token must have expired. A reference cycle between an observer and its
 * own subscription would keep it alive.
 */
#include "platform_if/rx/Rx.h"
#include "platform_if/rx/VirtualTimeScheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

using Reactive::Observable;
using Token = std::shared_ptr<int>;
using Scheduler = std::shared_ptr<Reactive::VirtualTimeScheduler>;

// A stream nested inside a SelectMany, whose own subscription holds an observer that holds the
// stream's state, and whose end reaches another merge rather than a subscriber's sink.
struct Case {
    // Doubles as the test name suffix, so it must be unique and made of letters and digits, as
    // GoogleTest requires.
    const char* name;
    std::function<Observable<int>(const Token&, const Scheduler&)> inner;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class EndedSubscriptions : public ::testing::TestWithParam<Case> {};

TEST_P(EndedSubscriptions, LetGoOfWhatTheirStreamsCaptured) {
    const Case& c = GetParam();
    auto scheduler = std::make_shared<Reactive::VirtualTimeScheduler>();
    auto token = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = token;
    int values = 0;
    bool completed = false;
    {
        // The outer lambda holds a token of its own, so both the SelectMany and the inner stream
        // have to let go.
        const auto stream = Reactive::Return(1).SelectMany(
            [inner = c.inner, token, scheduler](int) { return inner(token, scheduler); });
        // Drops the test's own reference; from here on only the streams keep the token alive.
        token.reset();
        // Errors are swallowed here, but one would still fail the test because completed stays
        // false.
        auto handle = stream.Subscribe([&](int) { ++values; }, [](std::exception_ptr) {},
                                       [&] { completed = true; });
        scheduler->Start();
    }
    EXPECT_TRUE(completed) << c.name;
    // Guards against an empty pass: a stream that delivered nothing might release the token
    // without exercising the operator.
    EXPECT_GT(values, 0) << c.name;
    // The scheduler is still alive at this point, so work left in its queue that held the token
    // would show up too.
    EXPECT_TRUE(watch.expired()) << c.name;
}

Observable<int> SelectManyOverAHop(const Token& token, const Scheduler& scheduler) {
    return Reactive::Return(2).ObserveOn(scheduler).SelectMany(
        [token](int value) { return Reactive::Return(value + *token); });
}

// The token sits in the source that Repeat subscribes to twice, so it must survive the first run
// and go after the second.
Observable<int> RepeatOverAHop(const Token& token, const Scheduler& scheduler) {
    return Reactive::Return(2)
        .Select([token](int value) { return value + *token; })
        .ObserveOn(scheduler)
        .Repeat(2);
}

// Nothing fails here, so the handler never runs; its captured token must be released all the same.
Observable<int> CatchOverAHop(const Token& token, const Scheduler& scheduler) {
    return Reactive::Return(2).ObserveOn(scheduler).Catch(
        [token](std::exception_ptr) { return Reactive::Return(*token); });
}

// The error crosses the scheduler before the handler replaces it with 2 + 0 = 2, and that value
// crosses it again.
Observable<int> RecoveredCatchOverAHop(const Token& token, const Scheduler& scheduler) {
    return Reactive::Throw<int>(std::runtime_error("down"))
        .ObserveOn(scheduler)
        .Catch([token](std::exception_ptr) { return Reactive::Return(2 + *token); })
        .ObserveOn(scheduler);
}

// The first attempt succeeds, so the source kept for a second attempt has to be dropped unused.
Observable<int> RetryOverAHop(const Token& token, const Scheduler& scheduler) {
    return Reactive::Return(2)
        .Select([token](int value) { return value + *token; })
        .ObserveOn(scheduler)
        .Retry(2);
}

// Both sides arrive through the scheduler and pair up once, giving 2 + 3 + 0 = 5.
Observable<int> ZipOverAHop(const Token& token, const Scheduler& scheduler) {
    return Reactive::Return(2).ObserveOn(scheduler).Zip(
        Reactive::Return(3).ObserveOn(scheduler),
        [token](int left, int right) { return left + right + *token; });
}

Observable<int> CombineLatestOverAHop(const Token& token, const Scheduler& scheduler) {
    return Reactive::Return(2).ObserveOn(scheduler).CombineLatest(
        Reactive::Return(3).ObserveOn(scheduler),
        [token](int left, int right) { return left + right + *token; });
}

INSTANTIATE_TEST_SUITE_P(
    NestedStreams, EndedSubscriptions,
    ::testing::Values(Case{"SelectManyOverAHop", SelectManyOverAHop},
                      Case{"RepeatOverAHop", RepeatOverAHop}, Case{"CatchOverAHop", CatchOverAHop},
                      Case{"RecoveredCatchOverAHop", RecoveredCatchOverAHop},
                      Case{"RetryOverAHop", RetryOverAHop}, Case{"ZipOverAHop", ZipOverAHop},
                      Case{"CombineLatestOverAHop", CombineLatestOverAHop}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace

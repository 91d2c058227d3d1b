#include "platform_if/rx/Rx.h"
#include "platform_if/rx/VirtualTimeScheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Rx::Observable;
using Token = std::shared_ptr<int>;
using Scheduler = std::shared_ptr<Rx::VirtualTimeScheduler>;

// A stream nested inside a SelectMany, whose own subscription holds an observer that holds the
// stream's state, and whose end reaches another merge rather than a subscriber's sink.
struct Case {
    const char* name;
    std::function<Observable<int>(const Token&, const Scheduler&)> inner;
};

class EndedSubscriptions : public ::testing::TestWithParam<Case> {};

TEST_P(EndedSubscriptions, LetGoOfWhatTheirStreamsCaptured) {
    const Case& c = GetParam();
    auto scheduler = std::make_shared<Rx::VirtualTimeScheduler>();
    auto token = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = token;
    int values = 0;
    bool completed = false;
    {
        const auto stream = Rx::Return(1).SelectMany(
            [inner = c.inner, token, scheduler](int) { return inner(token, scheduler); });
        token.reset();
        auto handle = stream.Subscribe([&](int) { ++values; }, [](std::exception_ptr) {},
                                       [&] { completed = true; });
        scheduler->Start();
    }
    EXPECT_TRUE(completed) << c.name;
    EXPECT_GT(values, 0) << c.name;
    EXPECT_TRUE(watch.expired()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    NestedStreams, EndedSubscriptions,
    ::testing::Values(Case{"SelectManyOverAHop",
                           [](const Token& token, const Scheduler& scheduler) {
                               return Rx::Return(2).ObserveOn(scheduler).SelectMany(
                                   [token](int value) { return Rx::Return(value + *token); });
                           }},
                      Case{"RepeatOverAHop",
                           [](const Token& token, const Scheduler& scheduler) {
                               return Rx::Return(2)
                                   .Select([token](int value) { return value + *token; })
                                   .ObserveOn(scheduler)
                                   .Repeat(2);
                           }}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Checks that SelectTup hands tuple items to a function as separate arguments, for two, three and
 * four items, and that it forwards several values and the completion. Synchronous streams go
 * through Collect; the last test pushes values through a Subject by hand.
 */
#include "core/rx/TupleEx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvale::Utilities::Rx {
namespace {

template <class T>
std::vector<T> Collect(const ::Reactive::Observable<T>& stream) {
    // The list is returned straight after Subscribe, so this suits only streams that emit all
    // their values while subscribing.
    std::vector<T> values;
    stream.Subscribe([&](const T& value) { values.push_back(value); });
    return values;
}

TEST(TupleExTest, SelectTupPassesTheItemsInOrder) {
    const auto pairs = ::Reactive::Return(MakeNorvTuple(3, std::string("x")));
    EXPECT_EQ(Collect(pairs | SelectTup([](int n, const std::string& s) {
                          return std::string(static_cast<std::size_t>(n), s[0]);
                      })),
              std::vector<std::string>{"xxx"});

    const auto triples = ::Reactive::Return(MakeNorvTuple(1, 2, 3));
    // Each item gets its own decimal place, 100 + 20 + 3, so any swap of arguments changes the
    // result.
    EXPECT_EQ(
        Collect(triples | SelectTup([](int a, int b, int c) { return a * 100 + b * 10 + c; })),
        std::vector<int>{123});

    const auto quads = ::Reactive::Return(MakeNorvTuple(1.0f, 2.0f, 3.0f, 4.0f));
    // 1 - 2 + 3 - 4 is -2; these floats are exact, so comparing with equality works.
    EXPECT_EQ(Collect(quads |
                      SelectTup([](float a, float b, float c, float d) { return a - b + c - d; })),
              std::vector<float>{-2.0f});
}

TEST(TupleExTest, SelectTupMapsEveryValueAndPassesCompletion) {
    auto subject = std::make_shared<::Reactive::Subject<NorvTuple<int, int>>>();
    std::vector<int> sums;
    bool completed = false;
    auto subscription = (subject->AsObservable() | SelectTup([](int a, int b) { return a + b; }))
                            .Subscribe([&](int sum) { sums.push_back(sum); },
                                       [](std::exception_ptr) {}, [&] { completed = true; });
    subject->OnNext(MakeNorvTuple(1, 2));
    subject->OnNext(MakeNorvTuple(10, 20));
    subject->OnCompleted();
    EXPECT_EQ(sums, (std::vector<int>{3, 30}));
    EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace Norvale::Utilities::Rx

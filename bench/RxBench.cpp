// The cost of the stream facility against hand-written callbacks, and of a subscription's set-up.

#include "platform_if/rx/Rx.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Times one computation, tripling a value and keeping it if even, as std::function callbacks and
// as operator chains fed by Create and by Range; the three loops push equal values, so their
// figures compare directly. The next pair times subscribing and disposing, with the chain made
// once beforehand or anew in each iteration, and the gap between the two is the cost of building
// it. The last one times a single OnNext that fans out to three observers.
constexpr int kValues = 1'000'000;

void HandWrittenChain(benchmark::State& state) {
    for (auto _ : state) {
        long sum = 0;
        // Built from the end backwards, since each callback holds the next one by reference. An i
        // of 2 becomes 6 and is added; 3 becomes 9 and is dropped.
        std::function<void(int)> sink = [&sum](int x) { sum += x; };
        std::function<void(int)> where = [&sink](int x) {
            if (x % 2 == 0) sink(x);
        };
        std::function<void(int)> select = [&where](int x) { where(x * 3); };
        for (int i = 0; i < kValues; ++i) select(i);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(HandWrittenChain);

void SelectWhereSubscribe(benchmark::State& state) {
    auto source = Reactive::Create<int>([](const Reactive::ObserverPtr<int>& observer) {
        for (int i = 0; i < kValues; ++i) observer->OnNext(i);
        observer->OnCompleted();
    });
    auto chain = source.Select([](int x) { return x * 3; }).Where([](int x) { return x % 2 == 0; });
    for (auto _ : state) {
        long sum = 0;
        // The sum is read straight after this call with no wait, which counts on the source's loop
        // running inside Subscribe.
        auto handle = chain.Subscribe([&sum](int x) { sum += x; });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(SelectWhereSubscribe);

void RangeSelectWhereSubscribe(benchmark::State& state) {
    auto chain = Reactive::Range(0, kValues).Select([](int x) { return x * 3; }).Where([](int x) {
        return x % 2 == 0;
    });
    for (auto _ : state) {
        long sum = 0;
        auto handle = chain.Subscribe([&sum](int x) { sum += x; });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(RangeSelectWhereSubscribe);

void SubscribeAndDisposeReturnSelect(benchmark::State& state) {
    auto stream = Reactive::Return(1).Select([](int x) { return x + 1; });
    int last = 0;
    for (auto _ : state) {
        auto handle = stream.Subscribe([&last](int x) { last = x; });
        handle->Dispose();
    }
    benchmark::DoNotOptimize(last);
}
BENCHMARK(SubscribeAndDisposeReturnSelect);

void BuildSubscribeAndDisposeReturnSelect(benchmark::State& state) {
    int last = 0;
    for (auto _ : state) {
        auto handle =
            Reactive::Return(1).Select([](int x) { return x + 1; }).Subscribe([&last](int x) {
                last = x;
            });
        handle->Dispose();
    }
    benchmark::DoNotOptimize(last);
}
BENCHMARK(BuildSubscribeAndDisposeReturnSelect);

void SubjectOnNextToThreeObservers(benchmark::State& state) {
    auto subject = std::make_shared<Reactive::Subject<int>>();
    long sum = 0;
    Reactive::CompositeDisposable subscriptions;
    // Each observer adds the value to the same sum, so OnNext(1) raises it by 3.
    for (int i = 0; i < 3; ++i) subscriptions.Add(subject->Subscribe([&sum](int x) { sum += x; }));
    int i = 0;
    for (auto _ : state) subject->OnNext(++i);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(SubjectOnNextToThreeObservers);

}  // namespace

// What the pipe costs against building the same nodes by nested calls, and what joining sources
// costs per value now that joins deliver outside their locks. Each chain reports the allocations
// and the copies of the operator's function that building it takes ("allocs", "copies").

#include "core/rx/VantaRxExtensions.h"
#include "platform_if/rx/Rx.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The replaced global allocation functions below are malloc and free underneath; GCC sees free
// called on what `new` returned once it inlines them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

namespace Ops = Norvale::VantaReactiveX::VantaRxExtensions;
namespace Nodes = Norvale::VantaReactiveX::Observables;

long copies = 0;

// A fallback factory that counts its copies (moves are free).
struct Fallback {
    Fallback() = default;
    Fallback(const Fallback&) { ++copies; }
    Fallback(Fallback&&) noexcept = default;
    Reactive::Observable<int> operator()() const { return Reactive::Return(2); }
};

struct Transform {
    Transform() = default;
    Transform(const Transform&) { ++copies; }
    Transform(Transform&&) noexcept = default;
    std::exception_ptr operator()(std::exception_ptr e) const { return e; }
};

// The nodes the pipe builds, made by hand as the nested free functions made them.
Reactive::Observable<int> Nested(Reactive::Observable<int> source) {
    auto switched =
        Reactive::Observable<int>(std::make_shared<const Nodes::SwitchIfEmptyObservable<int>>(
            std::move(source), Nodes::Fallback<int>(Fallback{})));
    return Reactive::Observable<int>(std::make_shared<const Nodes::SelectErrorObservable<int>>(
        std::move(switched), Nodes::ErrorTransform(Transform{})));
}

Reactive::Observable<int> Piped(Reactive::Observable<int> source) {
    return std::move(source) | Ops::SwitchIfEmpty(Fallback{}) | Ops::SelectError(Transform{});
}

template <Reactive::Observable<int> (*Build)(Reactive::Observable<int>)>
void BuildChain(benchmark::State& state) {
    const auto source = Reactive::Empty<int>();
    copies = 0;
    const long before = allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(Build(source));
    const auto n = static_cast<double>(state.iterations());
    state.counters["allocs"] = static_cast<double>(allocations.load() - before) / n;
    state.counters["copies"] = static_cast<double>(copies) / n;
}
BENCHMARK_TEMPLATE(BuildChain, Nested)->Name("BuildChain/Nested");
BENCHMARK_TEMPLATE(BuildChain, Piped)->Name("BuildChain/Piped");

template <Reactive::Observable<int> (*Build)(Reactive::Observable<int>)>
void SubscribeChain(benchmark::State& state) {
    const auto chain = Build(Reactive::Empty<int>());
    int last = 0;
    const long before = allocations.load();
    for (auto _ : state) {
        auto handle = chain.Subscribe([&last](int x) { last = x; });
        benchmark::DoNotOptimize(handle);
    }
    benchmark::DoNotOptimize(last);
    state.counters["allocs"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK_TEMPLATE(SubscribeChain, Nested)->Name("SubscribeChain/Nested");
BENCHMARK_TEMPLATE(SubscribeChain, Piped)->Name("SubscribeChain/Piped");

constexpr int kValues = 100'000;

// Per value through a merge and through a zip of two subjects, on one thread.
void MergeTwoSubjects(benchmark::State& state) {
    auto left = std::make_shared<Reactive::Subject<int>>();
    auto right = std::make_shared<Reactive::Subject<int>>();
    long sum = 0;
    auto handle =
        left->AsObservable().Merge(right->AsObservable()).Subscribe([&sum](int x) { sum += x; });
    for (auto _ : state) {
        for (int i = 0; i < kValues; ++i) (i % 2 == 0 ? left : right)->OnNext(i);
    }
    benchmark::DoNotOptimize(sum);
    handle->Dispose();
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(MergeTwoSubjects);

void ZipTwoSubjects(benchmark::State& state) {
    auto left = std::make_shared<Reactive::Subject<int>>();
    auto right = std::make_shared<Reactive::Subject<int>>();
    long sum = 0;
    auto handle = left->AsObservable()
                      .Zip(right->AsObservable(), [](int a, int b) { return a + b; })
                      .Subscribe([&sum](int x) { sum += x; });
    for (auto _ : state) {
        for (int i = 0; i < kValues; ++i) {
            left->OnNext(i);
            right->OnNext(i);
        }
    }
    benchmark::DoNotOptimize(sum);
    handle->Dispose();
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(ZipTwoSubjects);

}  // namespace

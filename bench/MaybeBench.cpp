// Maybe<int> against std::optional<int>: making, copying and comparing must cost the same, since
// the client passes Maybes by value everywhere, per-frame code included.

#include "core/maybe/Maybe.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <optional>

namespace {

using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;

constexpr std::size_t Count = 1024;

struct MaybeKind {
    using Type = Maybe<int>;
    static Type Make(int value) { return value % 4 == 0 ? Type(Nothing) : ToMaybe(value); }
};

struct OptionalKind {
    using Type = std::optional<int>;
    static Type Make(int value) { return value % 4 == 0 ? Type() : Type(value); }
};

std::array<int, Count> Inputs() {
    std::array<int, Count> inputs{};
    for (std::size_t i = 0; i < Count; ++i) inputs[i] = static_cast<int>(i * 7 % 13);
    return inputs;
}

template <class Kind>
std::array<typename Kind::Type, Count> Values() {
    std::array<typename Kind::Type, Count> values{};
    const auto inputs = Inputs();
    for (std::size_t i = 0; i < Count; ++i) values[i] = Kind::Make(inputs[i]);
    return values;
}

template <class Kind>
void Make(benchmark::State& state) {
    auto inputs = Inputs();
    std::array<typename Kind::Type, Count> out{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(inputs.data());
        for (std::size_t i = 0; i < Count; ++i) out[i] = Kind::Make(inputs[i]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}

template <class Kind>
void Copy(benchmark::State& state) {
    auto source = Values<Kind>();
    std::array<typename Kind::Type, Count> out{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(source.data());
        for (std::size_t i = 0; i < Count; ++i) out[i] = source[i];
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}

template <class Kind>
void Compare(benchmark::State& state) {
    auto left = Values<Kind>();
    auto right = Values<Kind>();
    for (std::size_t i = 0; i < Count; i += 3) right[i] = Kind::Make(static_cast<int>(i) + 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(left.data());
        benchmark::DoNotOptimize(right.data());
        int equal = 0;
        for (std::size_t i = 0; i < Count; ++i) equal += left[i] == right[i] ? 1 : 0;
        benchmark::DoNotOptimize(equal);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}

BENCHMARK(Make<MaybeKind>);
BENCHMARK(Make<OptionalKind>);
BENCHMARK(Copy<MaybeKind>);
BENCHMARK(Copy<OptionalKind>);
BENCHMARK(Compare<MaybeKind>);
BENCHMARK(Compare<OptionalKind>);

}  // namespace

// Maybe<int> against std::optional<int>: making, copying and comparing must cost the same, since
// the client passes Maybes by value everywhere, per-frame code included.
//
// The loops are a few instructions long, so where the code and the arrays sit weighs as much as
// the types: every benchmark function starts on a 64-byte boundary, so the same code for both
// kinds sits the same way across cache lines and decoder windows, and both kinds use the same
// page-aligned heap block with the arrays at the same offsets.

#include "core/maybe/Maybe.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace {

using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;

constexpr std::size_t Count = 1024;

// Make gives one empty value in four; MakePresent only present ones.
struct MaybeKind {
    using Type = Maybe<int>;
    static Type Make(int value) { return value % 4 == 0 ? Type(Nothing) : ToMaybe(value); }
    static Type MakePresent(int value) { return ToMaybe(value); }
};

struct OptionalKind {
    using Type = std::optional<int>;
    static Type Make(int value) { return value % 4 == 0 ? Type() : Type(value); }
    static Type MakePresent(int value) { return Type(value); }
};

template <class Kind>
struct alignas(4096) Arrays {
    using Type = typename Kind::Type;

    Arrays() {
        for (std::size_t i = 0; i < Count; ++i) inputs[i] = static_cast<int>(i * 7 % 13);
        for (std::size_t i = 0; i < Count; ++i) left[i] = Kind::Make(inputs[i]);
        right = left;
        for (std::size_t i = 0; i < Count; i += 3) right[i] = Kind::Make(static_cast<int>(i) + 1);
    }

    std::array<int, Count> inputs{};
    std::array<Type, Count> left{};
    std::array<Type, Count> right{};
};

template <class Kind>
[[gnu::optimize("align-loops=64")]] void Make(benchmark::State& state) {
    const auto arrays = std::make_unique<Arrays<Kind>>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(arrays->inputs.data());
        for (std::size_t i = 0; i < Count; ++i) arrays->right[i] = Kind::Make(arrays->inputs[i]);
        benchmark::DoNotOptimize(arrays->right.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}

template <class Kind>
[[gnu::optimize("align-loops=64")]] void MakePresent(benchmark::State& state) {
    const auto arrays = std::make_unique<Arrays<Kind>>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(arrays->inputs.data());
        for (std::size_t i = 0; i < Count; ++i) {
            arrays->right[i] = Kind::MakePresent(arrays->inputs[i]);
        }
        benchmark::DoNotOptimize(arrays->right.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}

template <class Kind>
[[gnu::optimize("align-loops=64")]] void Copy(benchmark::State& state) {
    const auto arrays = std::make_unique<Arrays<Kind>>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(arrays->left.data());
        for (std::size_t i = 0; i < Count; ++i) arrays->right[i] = arrays->left[i];
        benchmark::DoNotOptimize(arrays->right.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}

template <class Kind>
[[gnu::optimize("align-loops=64")]] void Compare(benchmark::State& state) {
    const auto arrays = std::make_unique<Arrays<Kind>>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(arrays->left.data());
        benchmark::DoNotOptimize(arrays->right.data());
        int equal = 0;
        for (std::size_t i = 0; i < Count; ++i)
            equal += arrays->left[i] == arrays->right[i] ? 1 : 0;
        benchmark::DoNotOptimize(equal);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}

BENCHMARK(Make<MaybeKind>);
BENCHMARK(Make<OptionalKind>);
BENCHMARK(MakePresent<MaybeKind>);
BENCHMARK(MakePresent<OptionalKind>);
BENCHMARK(Copy<MaybeKind>);
BENCHMARK(Copy<OptionalKind>);
BENCHMARK(Compare<MaybeKind>);
BENCHMARK(Compare<OptionalKind>);

}  // namespace

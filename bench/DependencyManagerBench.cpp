// Resolving an object the registry already built, against the bare lookup it stands on: a
// `std::unordered_map<std::type_index, std::shared_ptr<void>>` find whose handle is copied out.
// Both maps hold the same twenty keys, as a started client's registry does, more or less.

#include "app/di/DependencyManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace {

using Norvale::Application::DependencyManager;
using Norvale::Application::ScopedDependencyRegistry;

template <int N>
struct Service {
    int Value = N;
};

template <int... N>
void RegisterAll(std::integer_sequence<int, N...>) {
    (DependencyManager::Register<Service<N>>(), ...);
    (DependencyManager::Resolve<Service<N>>(), ...);
}

template <int... N>
void FillBare(std::unordered_map<std::type_index, std::shared_ptr<void>>& map,
              std::integer_sequence<int, N...>) {
    (map.emplace(typeid(Service<N>), std::make_shared<Service<N>>()), ...);
}

using Keys = std::make_integer_sequence<int, 20>;

void BM_BareTypeIndexLookup(benchmark::State& state) {
    std::unordered_map<std::type_index, std::shared_ptr<void>> map;
    FillBare(map, Keys{});
    for (auto _ : state) {
        auto found = map.find(typeid(Service<7>));
        auto object = std::static_pointer_cast<Service<7>>(found->second);
        benchmark::DoNotOptimize(object);
    }
}
BENCHMARK(BM_BareTypeIndexLookup);

void BM_ResolveBuiltKey(benchmark::State& state) {
    const ScopedDependencyRegistry registry;
    RegisterAll(Keys{});
    for (auto _ : state) {
        auto object = DependencyManager::Resolve<Service<7>>();
        benchmark::DoNotOptimize(object);
    }
}
BENCHMARK(BM_ResolveBuiltKey);

}  // namespace

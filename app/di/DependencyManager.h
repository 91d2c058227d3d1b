#pragma once
// The process's one registry of services: a key type (an interface, sometimes a class) maps to an
// implementation built on first use by constructor injection, or to a ready-made instance.
//
//   DependencyManager::Register<LocalStorage, VantaLocalStorage>();
//   DependencyManager::RegisterInstance<ApplicationEventBus>(bus);
//   auto storage = DependencyManager::Resolve<LocalStorage>();   // the same object every time
//
// `Resolve` builds an implementation with the constructor of most parameters among those its
// `Constructors` list names (the later one on a tie; see Constructors.h), resolving each parameter
// first to last, and keeps the object under the key. Main thread only. Tests start from an empty
// registry with `ScopedDependencyRegistry`.

#include "app/di/CollectionExtensions.h"
#include "app/di/Constructors.h"
#include "app/di/Contract.h"
#include "platform_if/runtime/ProcessSlot.h"
#include "platform_if/runtime/TypeName.h"

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Norvale::Application {

namespace Detail {

template <class T>
struct GenericArity : std::integral_constant<std::size_t, 0> {};

template <template <class...> class Generic, class... Arguments>
struct GenericArity<Generic<Arguments...>>
    : std::integral_constant<std::size_t, sizeof...(Arguments)> {};

// The simple name the registry's messages use: no namespace, a generic with its arity mark
// ("Map`2").
template <class T>
std::string RegistryTypeName() {
    std::string name = System::SimpleTypeName<T>();
    if constexpr (GenericArity<T>::value > 0) name += "`" + std::to_string(GenericArity<T>::value);
    return name;
}

using TypeNameFunction = std::string (*)();

struct RegistryKey {
    std::type_index Type;
    TypeNameFunction Name;
};

template <class T>
RegistryKey KeyOf() {
    return {std::type_index(typeid(T)), &RegistryTypeName<T>};
}

// What `Resolve` builds for a key: the object already typed as the key, as an untyped handle.
struct Implementation {
    std::shared_ptr<void> (*Build)();
};

struct DependencyTables {
    std::unordered_map<std::type_index, Implementation> ImplementedTypes;
    std::unordered_map<std::type_index, std::shared_ptr<void>> Instances;
    // The keys whose objects are being built, outermost first.
    std::vector<RegistryKey> UnderConstruction;
};

System::ProcessSlot<DependencyTables>& DependencyTablesSlot();

}  // namespace Detail

class DependencyManager {
  public:
    DependencyManager() = delete;

    // Empties both tables.
    static void Clear();

    // Records TKey -> TImplementation. Throws ContractAssertionException when TKey already has an
    // implementation ("The type X is already set. Don't do that twice!"), then when
    // TImplementation is not a concrete class ("The type X must be a class"); nothing is recorded
    // then.
    template <class TKey, class TImplementation>
    static void Register() {
        auto tables = Tables();
        Contract::Assert(!tables->ImplementedTypes.contains(typeid(TKey)),
                         "The type " + Detail::RegistryTypeName<TKey>() +
                             " is already set. Don't do that twice!");
        if constexpr (!std::is_class_v<TImplementation> || std::is_abstract_v<TImplementation>) {
            Contract::Assert(false, "The type " + Detail::RegistryTypeName<TImplementation>() +
                                        " must be a class");
        } else {
            static_assert(std::is_convertible_v<TImplementation*, TKey*>,
                          "an implementation must be reachable as its key");
            static_assert(
                Detail::AllConstructible<TImplementation, ConstructorsOf<TImplementation>>::value,
                "every listed constructor takes its parameters as std::shared_ptr handles");
            tables->ImplementedTypes.emplace(typeid(TKey),
                                             Detail::Implementation{&Build<TKey, TImplementation>});
        }
    }

    // Records TClass -> TClass, with the same two checks, both on TClass.
    template <class TClass>
    static void Register() {
        Register<TClass, TClass>();
    }

    // Stores `instance` under TKey, replacing any earlier one; implementations are not touched.
    template <class TKey>
    static void RegisterInstance(std::shared_ptr<TKey> instance) {
        Tables()->Instances.insert_or_assign(typeid(TKey),
                                             std::shared_ptr<void>(std::move(instance)));
    }

    // The same, with the instance typed as its class (configuration assets also reachable under
    // their own class).
    template <class TKey, class TImplementation>
    static void RegisterUniqueInstance(std::shared_ptr<TImplementation> instance) {
        static_assert(std::is_convertible_v<TImplementation*, TKey*>,
                      "an instance must be reachable as its key");
        RegisterInstance<TKey>(std::shared_ptr<TKey>(std::move(instance)));
    }

    // The one object for TKey, built on first use. Throws ContractAssertionException when TKey
    // (or a parameter on the way) is not set ("The type X is not set yet") or when building it
    // needs itself (the keys of the cycle in order); what a constructor throws reaches the caller.
    // Objects built for earlier parameters stay; nothing is stored for TKey then.
    template <class TKey>
    static std::shared_ptr<TKey> Resolve() {
        return std::static_pointer_cast<TKey>(Resolve(Detail::KeyOf<TKey>()));
    }

  private:
    static std::shared_ptr<Detail::DependencyTables> Tables();
    static std::shared_ptr<void> Resolve(const Detail::RegistryKey& key);

    struct Candidate {
        std::size_t ParameterCount;
        std::shared_ptr<void> (*Invoke)();
    };

    template <class TKey, class TImplementation, class... Parameters>
    static std::shared_ptr<void> Construct(Ctor<Parameters...>*) {
        // A braced list evaluates first to last: the parameters resolve in declaration order.
        std::tuple<std::shared_ptr<Parameters>...> arguments{Resolve<Parameters>()...};
        return std::apply(
            [](auto&&... resolved) {
                return std::shared_ptr<void>(std::shared_ptr<TKey>(
                    std::make_shared<TImplementation>(std::move(resolved)...)));
            },
            std::move(arguments));
    }

    template <class TKey, class TImplementation, class... Constructors>
    static std::vector<Candidate> CandidatesOf(std::tuple<Constructors...>*) {
        return {Candidate{Constructors::ParameterCount, [] {
                              return Construct<TKey, TImplementation>(
                                  static_cast<Constructors*>(nullptr));
                          }}...};
    }

    template <class TKey, class TImplementation>
    static std::shared_ptr<void> Build() {
        const auto candidates = CandidatesOf<TKey, TImplementation>(
            static_cast<ConstructorsOf<TImplementation>*>(nullptr));
        const auto chosen = CollectionExtensions::MaximumBy(
            candidates, [](const Candidate& candidate) { return candidate.ParameterCount; });
        return chosen.Invoke();
    }
};

// Gives the registry fresh, empty tables for the life of this object, then puts back the ones it
// had: what a test starts from.
class ScopedDependencyRegistry {
  public:
    ScopedDependencyRegistry();
    ~ScopedDependencyRegistry() = default;
    ScopedDependencyRegistry(const ScopedDependencyRegistry&) = delete;
    ScopedDependencyRegistry& operator=(const ScopedDependencyRegistry&) = delete;

  private:
    System::ScopedInstall<Detail::DependencyTables> install_;
};

}  // namespace Norvale::Application

/*
 * Holds the registry's tables and finds or builds the one object for a key. A builder calls back
 * into Resolve for its constructor's parameters, so resolving is recursive and UnderConstruction
 * mirrors the stack of running builds. The tables sit in a process slot, where a scoped registry
 * can swap in fresh ones.
 */
#include "app/di/DependencyManager.h"

#include "app/di/ContractAssertionException.h"

#include <algorithm>

namespace Norvale::Application {

namespace Detail {

System::ProcessSlot<DependencyTables>& DependencyTablesSlot() {
    static System::ProcessSlot<DependencyTables> slot("Norvale::Application::DependencyManager",
                                                      std::make_shared<DependencyTables>());
    return slot;
}

namespace {

// Marks a key as being built until the object is made or its construction fails.
class ConstructionMark {
  public:
    ConstructionMark(DependencyTables& tables, const RegistryKey& key) : tables_(tables) {
        tables_.UnderConstruction.push_back(key);
    }
    // Runs on a throw as well, so a failed build leaves no stale key. Popping the last entry is
    // right because builds nest strictly.
    ~ConstructionMark() { tables_.UnderConstruction.pop_back(); }
    ConstructionMark(const ConstructionMark&) = delete;
    ConstructionMark& operator=(const ConstructionMark&) = delete;

  private:
    DependencyTables& tables_;
};

// Expects the key to be in the list already. Starting at that entry leaves out the outer keys:
// with A, B and C being built and B asked for again, the message shows "B -> C -> B".
[[noreturn]] void ThrowCycle(const DependencyTables& tables, const RegistryKey& key) {
    const auto start =
        std::find_if(tables.UnderConstruction.begin(), tables.UnderConstruction.end(),
                     [&](const RegistryKey& building) { return building.Type == key.Type; });
    std::string cycle;
    for (auto building = start; building != tables.UnderConstruction.end(); ++building) {
        cycle += building->Name() + " -> ";
    }
    cycle += key.Name();
    throw ContractAssertionException("The type " + key.Name() +
                                     " needs itself to be built: " + cycle);
}

}  // namespace

}  // namespace Detail

std::shared_ptr<Detail::DependencyTables> DependencyManager::Tables() {
    return Detail::DependencyTablesSlot().Current();
}

// UnderConstruction is left alone, because each live mark still pops its own entry.
void DependencyManager::Clear() {
    auto tables = Tables();
    tables->ImplementedTypes.clear();
    tables->Instances.clear();
}

std::shared_ptr<void> DependencyManager::Resolve(const Detail::RegistryKey& key) {
    const auto tables = Tables();
    // A stored object wins over an implementation; a null one counts as absent and falls through
    // to the builder.
    if (const auto found = tables->Instances.find(key.Type);
        found != tables->Instances.end() && found->second) {
        return found->second;
    }
    const auto implementation = tables->ImplementedTypes.find(key.Type);
    Contract::Assert(implementation != tables->ImplementedTypes.end(),
                     "The type " + key.Name() + " is not set yet");
    // Without this check a cycle would recurse until the stack runs out.
    if (std::any_of(
            tables->UnderConstruction.begin(), tables->UnderConstruction.end(),
            [&](const Detail::RegistryKey& building) { return building.Type == key.Type; })) {
        Detail::ThrowCycle(*tables, key);
    }
    // Copied out first: a constructor that registers another type may rehash the table and
    // invalidate the iterator.
    const auto build = implementation->second.Build;
    std::shared_ptr<void> built;
    {
        const Detail::ConstructionMark mark(*tables, key);
        built = build();
    }
    // Reached only when the build succeeded. Assigning also replaces a null entry, which a plain
    // insert would keep.
    tables->Instances.insert_or_assign(key.Type, built);
    return built;
}

ScopedDependencyRegistry::ScopedDependencyRegistry()
    : install_(Detail::DependencyTablesSlot(), std::make_shared<Detail::DependencyTables>()) {}

}  // namespace Norvale::Application

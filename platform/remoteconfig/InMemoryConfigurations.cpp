/*
 * Keeps configurations in hash tables by key; the synced store swaps in a new table on each Put,
 * while the default store edits its one table in place.
 */
#include "platform/remoteconfig/InMemoryConfigurations.h"

namespace Norvale::Platform::RemoteConfigurations::Domain {

using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;

void InMemoryConfigurations::Put(std::vector<Configuration> configurations) {
    auto table = std::make_shared<Table>();
    table->reserve(configurations.size());
    for (auto& configuration : configurations) {
        // The key is copied out before the configuration that owns it is moved from.
        auto key = configuration.Key();
        table->insert_or_assign(std::move(key), std::move(configuration));
    }
    table_.store(std::move(table));
}

Maybe<Configuration> InMemoryConfigurations::Get(const std::string& key) const {
    // Holding this pointer keeps the table, and the entry found in it, alive even if a Put
    // replaces it meanwhile.
    const auto table = table_.load();
    const auto found = table->find(key);
    if (found == table->end()) return Nothing;
    return ToMaybe(found->second);
}

Maybe<Configuration> InMemoryDefaultConfigurations::Get(const std::string& key) const {
    const auto found = table_.find(key);
    if (found == table_.end()) return Nothing;
    return ToMaybe(found->second);
}

void InMemoryDefaultConfigurations::Put(Configuration configuration) {
    auto key = configuration.Key();
    table_.insert_or_assign(std::move(key), std::move(configuration));
}

}  // namespace Norvale::Platform::RemoteConfigurations::Domain

#pragma once
// The stores in memory, for the life of the process. The synced store is replaced on the thread
// that delivers the sync and read on the game's: each Put publishes a whole new table at once, so
// a reader sees the old table or the new one, never one half made.

#include "platform/remoteconfig/IConfigurations.h"

#include <atomic>
#include <memory>
#include <unordered_map>

namespace Norvale::Platform::RemoteConfigurations::Domain {

class InMemoryConfigurations final : public IConfigurations {
  public:
    // A key listed twice keeps its later entry.
    void Put(std::vector<Configuration> configurations) override;
    Functional::Maybe::Maybe<Configuration> Get(const std::string& key) const override;

  private:
    using Table = std::unordered_map<std::string, Configuration>;
    std::atomic<std::shared_ptr<const Table>> table_{std::make_shared<const Table>()};
};

// Used on one thread, the game's.
class InMemoryDefaultConfigurations final : public IDefaultConfigurations {
  public:
    Functional::Maybe::Maybe<Configuration> Get(const std::string& key) const override;
    void Put(Configuration configuration) override;

  private:
    std::unordered_map<std::string, Configuration> table_;
};

}  // namespace Norvale::Platform::RemoteConfigurations::Domain

#pragma once
// The missions of every user, kept in memory and persisted whole, as one JSON text, under the
// preference "Norvale.Missions.Cache". The text uses the names as declared: {"<userId>": [{"Id",
// "Definition": {"Id", "Title", "Description", "Tags", "Reward": [{"Type", "Amount"}],
// "Cooldown", "IsDisposable", "Task": {"EventId", "Parameters", "Quantity"}}, "StartTime" (ISO
// 8601 UTC, ending in "Z"), "Progress", "Status" (its number)}, ...]}; reading matches names in
// any case and ignores members it does not know. A stored text that cannot be read as such a
// table is logged as an error and the cache starts empty; it is replaced by the next Put.
//
//   PlayerPrefsMissionsCache cache;            // loads the table
//   cache.Put("42", missions).Subscribe(...);  // applied and written on the main thread
//
// Put applies its change on the main-thread scheduler; Get reads on the subscriber's thread and
// sees the table before or after a concurrent change, never half of one.

#include "platform/missions/IMissionsCache.h"
#include "platform_if/rx/Scheduler.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace Norvale::Platform::Missions::Infrastructure {

class PlayerPrefsMissionsCache final
    : public Domain::IMissionsCache,
      public std::enable_shared_from_this<PlayerPrefsMissionsCache> {
    struct Token {};

  public:
    static constexpr std::string_view Key = "Norvale.Missions.Cache";

    // Loads the table from the installed preferences store. `mainThread` is where Put applies
    // its changes (the host's main thread when null).
    static std::shared_ptr<PlayerPrefsMissionsCache> Create(
        Reactive::SchedulerPtr mainThread = nullptr);
    PlayerPrefsMissionsCache(Token, Reactive::SchedulerPtr mainThread);

    // A failed store write fails the stream; the change in memory stays.
    Reactive::Observable<Reactive::Unit> Put(const std::string& userId,
                                             const Domain::MissionList& missions) override;
    Reactive::Observable<Reactive::Unit> Put(const std::string& userId,
                                             const Domain::Mission& mission) override;
    Reactive::Observable<Domain::MissionList> Get(const std::string& userId) override;
    Reactive::Observable<Domain::Mission> Get(const std::string& userId,
                                              const std::string& missionId) override;

  private:
    void Load();
    void Apply(const std::string& userId, const Domain::MissionList& missions);
    Domain::MissionList ListOf(const std::string& userId) const;

    const Reactive::SchedulerPtr mainThread_;
    mutable std::mutex lock_;
    std::map<std::string, Domain::MissionList> table_;
};

}  // namespace Norvale::Platform::Missions::Infrastructure

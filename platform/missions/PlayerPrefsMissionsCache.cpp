/*
 * Keeps each user's missions in a table guarded by a mutex and mirrors the whole table into one
 * preference as JSON. Create loads the stored text once; after that, reads come from memory, while
 * a write merges into a copy of the table, encodes it, swaps it in and then stores the text. The
 * Cached structs give the stored shape, and ToCached and FromCached convert between it and the
 * domain types. Reads and writes are lazy streams that do nothing until subscribed to.
 */
#include "platform/missions/PlayerPrefsMissionsCache.h"

#include "core/json/JsonExceptions.h"
#include "core/json/JsonRecord.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/prefs/Preferences.h"
#include "platform_if/rx/Sources.h"
#include "platform_if/rx/TimeSources.h"
#include "toolkit/web/RequestLog.h"

#include <algorithm>

namespace Norvale::Platform::Missions::Infrastructure {

using Domain::Mission;
using Domain::MissionList;

namespace {

// The member names of the Cached structs are the JSON names. Renaming one makes stored texts lose
// that value: the old name is ignored as unknown and the field keeps its default.
struct CachedTask {
    std::string EventId;
    Missions::Parameters Parameters;
    std::int32_t Quantity = 0;
};
NORVALE_JSON_RECORD(CachedTask, EventId, Parameters, Quantity)

struct CachedReward {
    std::string Type;
    std::int32_t Amount = 0;
};
NORVALE_JSON_RECORD(CachedReward, Type, Amount)

struct CachedDefinition {
    std::string Id;
    std::string Title;
    std::string Description;
    std::vector<std::string> Tags;
    std::vector<CachedReward> Reward;
    std::int32_t Cooldown = 0;
    bool IsDisposable = false;
    CachedTask Task;
};
NORVALE_JSON_RECORD(CachedDefinition, Id, Title, Description, Tags, Reward, Cooldown, IsDisposable,
                    Task)

struct CachedMission {
    std::string Id;
    CachedDefinition Definition;
    Json::DateTime StartTime;
    std::int32_t Progress = 0;
    // Held as a plain number, so that a value with no matching status gets as far as FromCached,
    // which refuses it.
    std::int32_t Status = 0;
};
NORVALE_JSON_RECORD(CachedMission, Id, Definition, StartTime, Progress, Status)

using CachedTable = std::map<std::string, std::vector<CachedMission>>;

// Encoding and decoding share this resolver, which keeps the names written and the names read
// alike.
const Json::ContractResolvers::DefaultContractResolver asDeclared;

// Needs a mission whose definition, tags, rewards and task parameters are all set, since each is
// dereferenced here.
CachedMission ToCached(const Mission& mission) {
    const auto& definition = *mission.Definition();
    CachedMission cached{mission.Id(),
                         {definition.Id(),
                          definition.Title(),
                          definition.Description(),
                          *definition.Tags(),
                          {},
                          definition.Cooldown(),
                          definition.IsDisposable(),
                          {definition.Task().EventId(), *definition.Task().Parameters(),
                           definition.Task().Quantity()}},
                         mission.StartTime(),
                         mission.Progress(),
                         static_cast<std::int32_t>(mission.Status())};
    // The braces above leave the rewards empty, because each one has to be turned into a
    // CachedReward.
    for (const auto& reward : *definition.Reward()) {
        cached.Definition.Reward.push_back({reward.Type, reward.Amount});
    }
    return cached;
}

// Uses the record up by moving its strings and lists into the mission. An unknown status number,
// such as 9, throws, and Load then drops the whole table, not just this mission.
Mission FromCached(CachedMission&& cached) {
    const auto status = Domain::StatusOfValue(cached.Status);
    if (!status) {
        throw Json::JsonSerializationException("Status " + std::to_string(cached.Status) +
                                               " names no mission status");
    }
    auto& definition = cached.Definition;
    auto rewards = std::make_shared<std::vector<Domain::Reward>>();
    rewards->reserve(definition.Reward.size());
    for (auto& reward : definition.Reward)
        rewards->emplace_back(std::move(reward.Type), reward.Amount);
    return Mission(std::move(cached.Id),
                   std::make_shared<const Domain::Definition>(
                       std::move(definition.Id), std::move(definition.Title),
                       std::move(definition.Description),
                       std::make_shared<const std::vector<std::string>>(std::move(definition.Tags)),
                       std::move(rewards), definition.Cooldown, definition.IsDisposable,
                       Domain::Task(std::move(definition.Task.EventId),
                                    std::make_shared<const Missions::Parameters>(
                                        std::move(definition.Task.Parameters)),
                                    definition.Task.Quantity)),
                   *status, cached.Progress, cached.StartTime);
}

}  // namespace

std::shared_ptr<PlayerPrefsMissionsCache> PlayerPrefsMissionsCache::Create(
    Reactive::SchedulerPtr mainThread) {
    // Put and Get call shared_from_this, which needs an object already owned by a shared_ptr, so
    // callers are led here by the private Token type.
    auto cache = std::make_shared<PlayerPrefsMissionsCache>(Token{}, std::move(mainThread));
    cache->Load();
    return cache;
}

PlayerPrefsMissionsCache::PlayerPrefsMissionsCache(Token, Reactive::SchedulerPtr mainThread)
    : mainThread_(mainThread ? std::move(mainThread) : Reactive::Schedulers::MainThread()) {}

void PlayerPrefsMissionsCache::Load() {
    if (!Engine::Preferences::HasKey(Key)) return;
    const auto text = Engine::Preferences::GetString(Key);
    // Filled apart from table_, so a failure at any mission leaves no half-read table behind.
    std::map<std::string, MissionList> table;
    try {
        auto cached = Json::Decode<CachedTable>(Json::ParseText(text), {.Naming = &asDeclared});
        for (auto& [userId, missions] : cached) {
            // Makes the entry even when the stored list is empty, so such a user is written back
            // by the next Put.
            auto& list = table[userId];
            list.reserve(missions.size());
            for (auto& mission : missions) list.push_back(FromCached(std::move(mission)));
        }
    } catch (const std::exception& failure) {
        Engine::ConsoleLog::Error("The stored missions (" + std::string(Key) +
                                  ") could not be read and are left out: " +
                                  Web::Client::RequestLog::EscapeControls(failure.what()));
        return;
    }
    const std::lock_guard guard(lock_);
    table_ = std::move(table);
}

Reactive::Observable<Reactive::Unit> PlayerPrefsMissionsCache::Put(const std::string& userId,
                                                                   const MissionList& missions) {
    // The work runs later on the scheduler, when the caller's references may be gone, so the
    // arguments are captured by value and self keeps the cache alive.
    return Reactive::Start(
        [self = shared_from_this(), userId, missions] { self->Apply(userId, missions); },
        mainThread_);
}

Reactive::Observable<Reactive::Unit> PlayerPrefsMissionsCache::Put(const std::string& userId,
                                                                   const Mission& mission) {
    return Put(userId, MissionList{mission});
}

Reactive::Observable<MissionList> PlayerPrefsMissionsCache::Get(const std::string& userId) {
    // The table is read at subscription, not when Get is called, so a Put applied in between is
    // seen. No missions gives a stream that completes without a value, not one with an empty list.
    return Reactive::Defer([self = shared_from_this(), userId] {
        auto list = self->ListOf(userId);
        return list.empty() ? Reactive::Empty<MissionList>() : Reactive::Return(std::move(list));
    });
}

Reactive::Observable<Mission> PlayerPrefsMissionsCache::Get(const std::string& userId,
                                                            const std::string& missionId) {
    return Reactive::Defer([self = shared_from_this(), userId, missionId] {
        // A copy of the list, so the iterator below stays valid without the lock.
        const auto list = self->ListOf(userId);
        const auto found = std::ranges::find(list, missionId, &Mission::Id);
        return found == list.end() ? Reactive::Empty<Mission>() : Reactive::Return(*found);
    });
}

void PlayerPrefsMissionsCache::Apply(const std::string& userId, const MissionList& missions) {
    std::string text;
    {
        // Held from the copy to the swap, so that two calls cannot start from the same table and
        // lose one of the changes.
        const std::lock_guard guard(lock_);
        // Changed on a copy: a mission that cannot be written leaves the table as it was.
        auto table = table_;
        const auto existing = table.find(userId);
        if (existing == table.end()) {
            table.emplace(userId, missions);
        } else {
            auto& list = existing->second;
            for (const auto& mission : missions) {
                const auto same = std::ranges::find(list, mission.Id(), &Mission::Id);
                if (same == list.end()) {
                    list.push_back(mission);
                } else {
                    *same = mission;
                }
            }
        }
        CachedTable cached;
        for (const auto& [user, list] : table) {
            auto& entries = cached[user];
            entries.reserve(list.size());
            for (const auto& mission : list) entries.push_back(ToCached(mission));
        }
        text = Json::WriteText(Json::Encode(cached, {.Naming = &asDeclared}));
        table_ = std::move(table);
    }
    // Written after the lock is released, so readers do not wait for the store. The order of the
    // writes then rests on the scheduler running one Apply at a time. If this throws, table_
    // already holds the change.
    Engine::Preferences::SetString(Key, text);
}

MissionList PlayerPrefsMissionsCache::ListOf(const std::string& userId) const {
    const std::lock_guard guard(lock_);
    const auto found = table_.find(userId);
    return found == table_.end() ? MissionList{} : found->second;
}

}  // namespace Norvale::Platform::Missions::Infrastructure

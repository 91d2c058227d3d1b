#pragma once
// For the game's missions tests: the missions port scripted in memory (summaries and claims
// answered at once or when the test replies; won races counted), a clock offset between server
// and device, and an inventory refresh that does nothing.
//
//   auto missions = std::make_shared<Missions::Testing::ScriptedMissionsService>();
//   missions->AnswerAtOnce(Missions::Testing::Summary(MissionStatus::Active, 3, 5));
//   DependencyManager::RegisterInstance<Missions::Core::Services::MissionsService>(missions);

#include "app/shared/clock/ClockSynchronization.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "platform_if/runtime/DateTime.h"
#include "platform_if/runtime/TimeSpan.h"
#include "platform_if/rx/Rx.h"
#include "platform_if/rx/Subject.h"
#include "progression/missions/Core/Services/MissionsService.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Features::Missions::Testing {

using Core::Domain::MissionStatus;
using Core::Domain::MissionSummary;

inline MissionSummary Summary(
    MissionStatus status, std::int32_t current, std::int32_t total,
    System::DateTime start = System::DateTime(2026, 6, 1, 10, 0, 0, System::DateTimeKind::Utc)) {
    return MissionSummary("mission-7", status, start, current, total);
}

class ScriptedMissionsService final : public Core::Services::MissionsService {
  public:
    // Every later summary request is answered with `summary` as soon as it is subscribed.
    void AnswerAtOnce(MissionSummary summary) { atOnce_ = std::move(summary); }
    // Later summary requests wait for Reply or Fail.
    void AnswerOnReply() { atOnce_.reset(); }
    // Answers every waiting summary request; those dropped before get nothing.
    void Reply(const MissionSummary& summary) {
        for (const auto& waiting : std::exchange(waiting_, {})) {
            waiting->OnNext(summary);
            waiting->OnCompleted();
        }
    }
    void Fail(const std::exception_ptr& error) {
        for (const auto& waiting : std::exchange(waiting_, {})) waiting->OnError(error);
    }
    // Ends every waiting claim: taken by the platform, or refused with `error`.
    void TakeClaims() {
        for (const auto& waiting : std::exchange(claimsWaiting_, {})) {
            waiting->OnNext(Reactive::Unit{});
            waiting->OnCompleted();
        }
    }
    void RefuseClaims(const std::exception_ptr& error) {
        for (const auto& waiting : std::exchange(claimsWaiting_, {})) waiting->OnError(error);
    }

    Reactive::Observable<MissionSummary> GetMissionSummary() override {
        return Reactive::Defer([this]() -> Reactive::Observable<MissionSummary> {
            ++requests_;
            if (atOnce_) return Reactive::Return(*atOnce_);
            waiting_.push_back(std::make_shared<Reactive::Subject<MissionSummary>>());
            return waiting_.back()->AsObservable();
        });
    }
    Reactive::Observable<Reactive::Unit> IncreaseMissionProgress() override {
        return Reactive::Defer([this] {
            ++wonRaces_;
            return Reactive::ReturnUnit();
        });
    }
    Reactive::Observable<Reactive::Unit> ClaimMissionReward(const std::string& missionId) override {
        return Reactive::Defer([this, missionId] {
            claims_.push_back(missionId);
            claimsWaiting_.push_back(std::make_shared<Reactive::Subject<Reactive::Unit>>());
            return claimsWaiting_.back()->AsObservable();
        });
    }

    int Requests() const { return requests_; }
    int WonRaces() const { return wonRaces_; }
    // The mission ids claimed, in order.
    const std::vector<std::string>& Claims() const { return claims_; }

  private:
    std::optional<MissionSummary> atOnce_;
    std::vector<std::shared_ptr<Reactive::Subject<MissionSummary>>> waiting_;
    std::vector<std::shared_ptr<Reactive::Subject<Reactive::Unit>>> claimsWaiting_;
    std::vector<std::string> claims_;
    int requests_ = 0;
    int wonRaces_ = 0;
};

// The device's clock runs `offset` ahead of the server's.
class OffsetClockSynchronization final : public Application::ClockSynchronization {
  public:
    explicit OffsetClockSynchronization(System::TimeSpan offset) : offset_(offset) {}
    System::DateTime ServerToDevice(System::DateTime serverTime) const override {
        return serverTime + offset_;
    }
    System::DateTime DeviceToServer(System::DateTime time) const override { return time - offset_; }

  private:
    System::TimeSpan offset_;
};

class NoInventoryRefresh final : public Inventory::Core::Actions::RefreshInventory {
  public:
    void Refresh() override {}
};

}  // namespace Norvale::Features::Missions::Testing

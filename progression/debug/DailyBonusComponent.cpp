#include "progression/debug/DailyBonusComponent.h"

#include "app/di/DependencyManager.h"
#include "platform_if/runtime/DateTime.h"

#include <string>

namespace Norvale::Features::Debug {

using Application::DependencyManager;
using Application::ServerClockService;
using DailyBonus::Core::Actions::ClaimDailyBonus;
using DailyBonus::Core::Actions::GetDailyBonus;
using DailyBonus::Core::Repositories::DailyBonusRepository;

namespace {

// The last of the seven days of a run.
constexpr std::int32_t LastDay = 6;

}  // namespace

void DailyBonusComponent::Awake() {
    getDailyBonus_ = DependencyManager::Resolve<GetDailyBonus>();
    claimDailyBonus_ = DependencyManager::Resolve<ClaimDailyBonus>();
    repository_ = DependencyManager::Resolve<DailyBonusRepository>();
    serverClock_ = DependencyManager::Resolve<ServerClockService>();
    lifetime_.Add(skipDayButton->OnClick().AddListener([this] {
        MoveLastClaimBack(2);
        UpdateDay();
    }));
    lifetime_.Add(resetButton->OnClick().AddListener([this] {
        repository_->SetCurrentRewardIndex(0);
        repository_->SetLastClaimDate(System::DateTime::MinValue());
        UpdateDay();
    }));
    lifetime_.Add(nextDayButton->OnClick().AddListener([this] { AdvanceToNextDay(); }));
}

void DailyBonusComponent::Start() {
    UpdateDay();
}

void DailyBonusComponent::UpdateDay() {
    getDailyBonus_->Execute().Do(
        [this](const DailyBonus::Core::Domain::DailyBonusSummary& summary) {
            dayLabel->SetText("Day " + std::to_string(summary.CurrentDay + 1));
        });
}

void DailyBonusComponent::AdvanceToNextDay() {
    // A second tap while today's claim is under way would claim, and pay, it again.
    if (claiming_) return;
    const auto summary = getDailyBonus_->Execute();
    if (summary.IsNothing() || summary.Value().CurrentDay > LastDay) return;
    if (summary.Value().IsTodayClaimed) {
        MoveLastClaimBack(1);
        UpdateDay();
        return;
    }
    // The claim may answer after a server call; it ends with the component.
    // One value is all a claim gives: taking it ends the chain, and so the guard.
    const auto claim =
        claimDailyBonus_->Execute(summary.Value().GetTodayReward()).Take(1).Finally([this] {
            claiming_ = false;
        });
    claiming_ = true;
    try {
        lifetime_.Add(claim.Subscribe([this](Reactive::Unit) {
            MoveLastClaimBack(1);
            UpdateDay();
        }));
    } catch (...) {
        claiming_ = false;
        throw;
    }
}

void DailyBonusComponent::MoveLastClaimBack(std::int64_t days) {
    repository_->SetLastClaimDate(serverClock_->NowInServer().AddDays(-days));
}

void DailyBonusComponent::OnDestroy() {
    lifetime_.Dispose();
}

}  // namespace Norvale::Features::Debug

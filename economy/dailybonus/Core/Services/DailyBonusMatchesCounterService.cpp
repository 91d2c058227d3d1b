/*
 * Adds one to an in-memory count for each race-end event on the bus, from Start() until
 * destruction.
 */
#include "economy/dailybonus/Core/Services/DailyBonusMatchesCounterService.h"

#include "platform_if/rx/Rx.h"

namespace Norvale::Features::DailyBonus::Core::Services {

namespace {
constexpr const char* GameEndedTopic = "GameEndedEvent";
}

DailyBonusMatchesCounterService::~DailyBonusMatchesCounterService() {
    // The handler holds a bare this, so the subscription has to end before the object does.
    if (listening_ != nullptr) listening_->Dispose();
}

void DailyBonusMatchesCounterService::Start() {
    if (listening_ != nullptr) return;
    listening_ = eventBus_->Get(GameEndedTopic).Subscribe([this](const Reactive::Unit&) {
        ++matchesThisSession_;
    });
}

}  // namespace Norvale::Features::DailyBonus::Core::Services

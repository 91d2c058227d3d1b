/*
 * Listens for the end-of-race event and raises two counters on each one: a total kept in storage
 * and a session count kept in memory.
 */
#include "economy/customization/Core/Services/MatchesCounterService.h"

#include <limits>
#include <utility>

namespace Norvale::Features::Customization::Core::Services {

MatchesCounterService::MatchesCounterService(
    std::shared_ptr<Application::ApplicationEventBus> eventBus,
    std::shared_ptr<Application::UserLocalStorage> storage)
    : eventBus_(std::move(eventBus)), storage_(std::move(storage)) {}

MatchesCounterService::~MatchesCounterService() {
    // The handler holds a raw pointer to this service, so the subscription must not outlive it;
    // the pointer is null if Start never ran.
    if (subscription_) subscription_->Dispose();
}

void MatchesCounterService::Start() {
    // A second subscription would count every race twice.
    if (subscription_) return;
    subscription_ =
        eventBus_->Get(GameEndedTopic).Subscribe([this](const Reactive::Unit&) { CountMatch(); });
}

std::int32_t MatchesCounterService::GetPlayedMatchesCount() {
    return storage_->GetInt(TotalMatchesKey, 0);
}

void MatchesCounterService::ForceCounter(std::int32_t toValue) {
    // Replaces only the stored total; the session count keeps its value.
    storage_->SetInt(TotalMatchesKey, toValue);
}

void MatchesCounterService::CountMatch() {
    const std::int32_t total = GetPlayedMatchesCount();
    // A stored total at the top of the range stays there instead of wrapping to negative.
    if (total < std::numeric_limits<std::int32_t>::max())
        storage_->SetInt(TotalMatchesKey, total + 1);
    // Has its own limit check, so it still rises when the stored total is at its maximum.
    if (matchesCountInSession < std::numeric_limits<std::int32_t>::max()) ++matchesCountInSession;
}

}  // namespace Norvale::Features::Customization::Core::Services

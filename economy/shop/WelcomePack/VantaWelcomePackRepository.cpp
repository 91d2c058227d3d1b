/*
 * Keeps one start time and three flags in the player's storage. The time left is not stored but
 * worked out on each call from the start, the fixed length and the clock. The flags are
 * independent of the window: setting or reading one does not look at the time, so callers combine
 * the two themselves.
 */
#include "economy/shop/WelcomePack/VantaWelcomePackRepository.h"

#include "app/shared/clock/DateUtils.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/Exceptions.h"
#include "toolkit/web/RequestLog.h"

#include <utility>

namespace Norvale::Features::Shop::WelcomePack {

using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;

VantaWelcomePackRepository::VantaWelcomePackRepository(
    std::shared_ptr<Application::UserLocalStorage> storage,
    std::shared_ptr<Application::Clock> clock)
    : storage_(std::move(storage)), clock_(std::move(clock)) {}

void VantaWelcomePackRepository::StartCountdownForFirstTime() {
    // Text of whatever kind counts as started, so repeated calls leave the first start in place.
    if (!storage_->GetString(DateKey, "").empty()) return;
    storage_->SetString(DateKey, Application::DateUtils::SerializeTime(clock_->Now()));
}

Maybe<System::TimeSpan> VantaWelcomePackRepository::GetTimeLeft() {
    const std::string stored = storage_->GetString(DateKey, "");
    if (stored.empty()) return Nothing;
    System::DateTime end;
    try {
        // The sum is inside the try because a readable start can still overflow: the last moment
        // of the year 9999 plus 48 hours has no date.
        end = Application::DateUtils::DeserializeTime(stored) + CountdownLength();
    } catch (const System::Exception&) {
        // Not in the round-trip format, or so late that the window would end past the calendar.
        Engine::ConsoleLog::Warning("Welcome pack: the stored offer start \"" +
                                    Web::Client::RequestLog::EscapeControls(stored) +
                                    "\" is unreadable; the offer counts as over");
        return Nothing;
    }
    // Read once, so the comparison and the subtraction use the same instant and a returned span is
    // above zero.
    const System::DateTime now = clock_->Now();
    if (end <= now) return Nothing;
    return Functional::Maybe::ToMaybe(end - now);
}

void VantaWelcomePackRepository::SetShowedFirst() {
    storage_->SetInt(ShowedFirstKey, 1);
}

bool VantaWelcomePackRepository::GetShowedFirst() {
    return IsSet(ShowedFirstKey);
}

void VantaWelcomePackRepository::SetShowedSecond() {
    storage_->SetInt(ShowedSecondKey, 1);
}

bool VantaWelcomePackRepository::GetShowedSecond() {
    return IsSet(ShowedSecondKey);
}

void VantaWelcomePackRepository::SetPurchased() {
    storage_->SetInt(PurchasedKey, 1);
}

bool VantaWelcomePackRepository::GetPurchased() {
    return IsSet(PurchasedKey);
}

bool VantaWelcomePackRepository::IsSet(const std::string& key) {
    // A missing key reads as 0 and so as not set; 2 or -1 also count as not set.
    return storage_->GetInt(key, 0) == 1;
}

}  // namespace Norvale::Features::Shop::WelcomePack

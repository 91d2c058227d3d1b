/*
 * Decides when the player is asked for a rating. MatchEndedWithPoints feeds the race counter and
 * last score, ShouldShowPreRater compares them with the current stage's threshold, and closing,
 * answering or postponing changes the stage. All state lives in storage, so the decision carries
 * over between instances.
 */
#include "progression/rater/ShowRateConditionsService.h"

#include "app/shared/clock/DateUtils.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/Exceptions.h"

#include <limits>
#include <utility>

namespace Norvale::Features::Rater {

ShowRateConditionsService::ShowRateConditionsService(
    std::shared_ptr<Application::LocalStorage> storage, std::shared_ptr<Application::Clock> clock)
    : storage_(std::move(storage)), clock_(std::move(clock)) {}

bool ShowRateConditionsService::ShouldShowPreRater() {
    const auto matches = Get(EndedMatchesCounterKey);
    switch (Get(DismissCountKey)) {
        case 0:
            return matches > 3 && Get(LastMatchScoreKey) > 0;
        case 1:
            return matches > 9;
        case 2:
            return matches >= 20;
        // Covers a third close, an answered prompt and any negative stage.
        default:
            return false;
    }
}

void ShowRateConditionsService::StartCoolDown() {
    storage_->SetString(CoolDownDateKey, Application::DateUtils::SerializeTime(clock_->Now()));
    // With both values at 0, the prompt needs four newly counted races after the pause, the last
    // one scored.
    storage_->SetInt(EndedMatchesCounterKey, 0);
    storage_->SetInt(DismissCountKey, 0);
}

void ShowRateConditionsService::MatchEndedWithPoints(std::int32_t points) {
    // Stored before the pause check, so the score stays current even while races are not counted.
    storage_->SetInt(LastMatchScoreKey, points);
    if (IsCoolingDown()) return;
    const auto matches = Get(EndedMatchesCounterKey);
    // Holds the counter at the maximum, since adding 1 there would overflow a signed integer.
    if (matches < std::numeric_limits<std::int32_t>::max()) {
        storage_->SetInt(EndedMatchesCounterKey, matches + 1);
    }
}

void ShowRateConditionsService::DismissRate() {
    const auto stage = Get(DismissCountKey);
    if (stage < std::numeric_limits<std::int32_t>::max())
        storage_->SetInt(DismissCountKey, stage + 1);
    storage_->SetInt(EndedMatchesCounterKey, 0);
}

void ShowRateConditionsService::Rated() {
    storage_->SetInt(DismissCountKey, RatedStage);
}

bool ShowRateConditionsService::IsCoolingDown() const {
    if (!storage_->HasKey(CoolDownDateKey)) return false;
    const auto text = storage_->GetString(CoolDownDateKey);
    try {
        const auto start = Application::DateUtils::DeserializeTime(text);
        // Dividing as doubles keeps fractions of an hour. Exactly 24 hours gives 24.0, which is no
        // longer below the limit.
        const double hours = static_cast<double>((clock_->Now() - start).Ticks()) /
                             static_cast<double>(System::TimeSpan::TicksPerHour);
        return hours < CoolDownHours;
    } catch (const System::FormatException& error) {
        Engine::ConsoleLog::Warning(
            "Rating prompt - the stored pause start is not a date, so races count: " +
            std::string(error.what()));
        return false;
    }
}

std::int32_t ShowRateConditionsService::Get(const char* key) const {
    // A missing key reads as 0, so a fresh device starts at stage 0.
    return storage_->GetInt(key, 0);
}

}  // namespace Norvale::Features::Rater

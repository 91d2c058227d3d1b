#pragma once
// The rating prompt's rules over four device-wide preferences:
//   "endedMatchesCounter"  races counted since the last reset
//   "lastMatchScoreKey"    trophies of the last race that ended
//   "dismissCountKey"      the prompt's stage: 0, 1 or 2 closes so far; 10 once answered
//   "coolDownDate"         start of the reminder pause, round-trip UTC text
// Races are not counted while the pause (24 hours, measured in fractional hours) runs. The
// first prompt needs more than 3 races with the last one scored; after one close, more than 9;
// after two, 20 or more; after a third close or an answer, never.

#include "app/di/Constructors.h"
#include "app/shared/clock/Clock.h"
#include "app/shared/storage/LocalStorage.h"
#include "progression/rater/RateConditionsService.h"

#include <cstdint>
#include <memory>
#include <tuple>

namespace Norvale::Features::Rater {

class ShowRateConditionsService final : public RateConditionsService {
  public:
    static constexpr const char* EndedMatchesCounterKey = "endedMatchesCounter";
    static constexpr const char* LastMatchScoreKey = "lastMatchScoreKey";
    static constexpr const char* DismissCountKey = "dismissCountKey";
    static constexpr const char* CoolDownDateKey = "coolDownDate";
    // The stage once the player has answered.
    static constexpr std::int32_t RatedStage = 10;
    static constexpr double CoolDownHours = 24.0;

    using Constructors =
        std::tuple<Application::Ctor<Application::LocalStorage, Application::Clock>>;
    ShowRateConditionsService(std::shared_ptr<Application::LocalStorage> storage,
                              std::shared_ptr<Application::Clock> clock);

    bool ShouldShowPreRater() override;
    void StartCoolDown() override;
    void MatchEndedWithPoints(std::int32_t points) override;
    void DismissRate() override;
    void Rated() override;

  private:
    // A stored start that does not parse is logged and taken as no pause.
    bool IsCoolingDown() const;
    std::int32_t Get(const char* key) const;

    std::shared_ptr<Application::LocalStorage> storage_;
    std::shared_ptr<Application::Clock> clock_;
};

}  // namespace Norvale::Features::Rater

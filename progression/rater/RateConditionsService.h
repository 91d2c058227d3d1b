#pragma once
// When to ask the player to rate the game, from what the device has counted: the races ended,
// the last race's trophies, the stage of the prompt and the start of a reminder pause. Every
// account on the device shares the counts.
//
//   if (rateConditions->ShouldShowPreRater()) PushPreRater();
//   rateConditions->MatchEndedWithPoints(trophies);   // the race screen, at the end of a race

#include <cstdint>

namespace Norvale::Features::Rater {

class RateConditionsService {
  public:
    virtual ~RateConditionsService() = default;

    virtual bool ShouldShowPreRater() = 0;
    // "Remind me later": counts afresh from the first stage, and counts nothing for a while.
    virtual void StartCoolDown() = 0;
    // A race that ended with the player in its last status, with the player's trophies.
    virtual void MatchEndedWithPoints(std::int32_t points) = 0;
    // The popup was closed: the next stage, counted afresh.
    virtual void DismissRate() = 0;
    // The player answered (liked it or not): never ask again.
    virtual void Rated() = 0;
};

}  // namespace Norvale::Features::Rater

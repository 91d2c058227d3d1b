#pragma once
// Rating rules for tests of what reports to them: keeps the points of every ended match, asks for
// no prompt.
//
//   auto rateConditions = std::make_shared<Norvale::Testing::RecordingRateConditions>();
//   rateConditions->points   // {1234}

#include "progression/rater/RateConditionsService.h"

#include <cstdint>
#include <vector>

namespace Norvale::Testing {

class RecordingRateConditions final : public Features::Rater::RateConditionsService {
  public:
    bool ShouldShowPreRater() override { return false; }
    void StartCoolDown() override {}
    void MatchEndedWithPoints(std::int32_t value) override { points.push_back(value); }
    void DismissRate() override {}
    void Rated() override {}

    std::vector<std::int32_t> points;
};

}  // namespace Norvale::Testing

#pragma once
// The constants of lives: how many a new player has, the most a player can hold, how long one
// life takes to come back and how many a rewarded video gives.

#include "platform_if/runtime/TimeSpan.h"

#include <cstdint>

namespace Norvale::Features::Lives {

struct LivesConfig {
    std::int32_t InitialLives = 0;
    std::int32_t MaximumLives = 0;
    System::TimeSpan RechargeTime;
    std::int32_t LivesPerVideo = 0;
};

class Configurations {
  public:
    virtual ~Configurations() = default;
    virtual LivesConfig Get() = 0;
};

// 8 lives to start and at most, one back every 15 minutes, 2 per video.
class FixedConfigurations final : public Configurations {
  public:
    LivesConfig Get() override { return LivesConfig{8, 8, System::TimeSpan::FromMinutes(15), 2}; }
};

}  // namespace Norvale::Features::Lives

#pragma once
// The payloads of the application's own topics, each with its topic as `Topic`. Features that
// own a topic's payload with members of their own kinds (errors, cars, leagues, the race) declare
// it beside their code, the same way.

#include "app/shared/bus/EmptyPayload.h"
#include "core/json/JsonRecord.h"

#include <cstdint>
#include <string>

namespace Norvale::Application {

// Published with an absent payload when the start-up sequence ends.
struct AuthenticatedEvent : EmptyPayload {
    static constexpr const char* Topic = "Authenticated";
};

struct StartGameEvent : EmptyPayload {
    static constexpr const char* Topic = "StartGame";
};

// Published with an absent payload or with an event object: subscribers use only the fact.
struct ReturnToHomeEvent : EmptyPayload {
    static constexpr const char* Topic = "ReturnToHome";
};

struct DashboardPopulatedEvent : EmptyPayload {
    static constexpr const char* Topic = "DashboardPopulatedEvent";
};

struct CustomizationScreenShownEvent : EmptyPayload {
    static constexpr const char* Topic = "CustomizationScreenShownEvent";
};

struct MissionClaimedEvent : EmptyPayload {
    static constexpr const char* Topic = "MissionClaimed";
};

struct UserNameUpdatedEvent {
    static constexpr const char* Topic = "UserNameUpdatedEvent";
    std::string NewUserName;
};
NORVALE_JSON_RECORD(UserNameUpdatedEvent, NewUserName)

struct CoinsDepositedEvent {
    static constexpr const char* Topic = "CoinsDepositedEvent";
    std::int64_t Deposit = 0;
    std::int64_t NewTotal = 0;
};
NORVALE_JSON_RECORD(CoinsDepositedEvent, Deposit, NewTotal)

struct LivesDepositedEvent {
    static constexpr const char* Topic = "LivesDepositedEvent";
    std::int32_t InitialLives = 0;
    std::int32_t FinalLives = 0;
};
NORVALE_JSON_RECORD(LivesDepositedEvent, InitialLives, FinalLives)

struct LifeConsumedEvent {
    static constexpr const char* Topic = "LifeConsumedEvent";
    std::int32_t LivesBeforeConsumption = 0;
};
NORVALE_JSON_RECORD(LifeConsumedEvent, LivesBeforeConsumption)

struct DailyBonusCollectedEvent {
    static constexpr const char* Topic = "DailyBonusCollectedEvent";
    std::int32_t DayCollected = 0;
};
NORVALE_JSON_RECORD(DailyBonusCollectedEvent, DayCollected)

}  // namespace Norvale::Application

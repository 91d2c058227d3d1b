#pragma once
// - `GameplayModule` registers `DelayedExecutor` (`RxDelayedExecutor`), `GameplayGateway`
//   (`WebSocketGameplayGateway`), `Core::Services::GameplayService` and the actions
//   `Core::Actions::JoinRoom` (clock sync, then the connection; the unit arrives once it is being
//   opened, nothing opens when the sync ends empty or fails), `AnswerQuestion` and `RightAnswer`
//   (also logs "ecn_booster_spent"). Resolve the actions, never the gateway: the service is the one
//   owner of the race's state (`IsGameInProgress()`), one for every race of the application.
// - The service republishes the server's messages on the bus (`RoomStatusEvent`, `CountdownEvent`,
//   `NewQuestionEvent` with its `Round`, `GameStatusEvent`) and ends the race itself:
//   "GameEndedEvent" after the status that eliminates the player or finishes the race. Connection
//   trouble is reported only in a race, as `Websocket` errors: lost connection ("Websocket
//   disconnected" around the reason, popup, "DisconnectEvent" first), server ERROR (popup, race
//   goes on), undecodable or failing messages (no popup). `AbandonRoom()` leaves silently.
// - The race screen: `Providers::GameplayScreenProvider::View()` (cached "GameplayScreen"); push it
//   on the application navigator. Its template (`VantaDelivery::RegisterGameplayScreenTemplates`,
//   registered by `RegisterGameTemplates` with the car race view's template) carries the HUD, the
//   answers, the booster widgets and the track. While shown it keeps the device awake
//   (`ITime::SleepTimeout()`), pushes the room overlay on every showing, reports the player's
//   trophies to `RateConditionsService` at the race end and pushes the round result 8.5 s later.

#include "app/di/GameModule.h"

namespace Norvale::Features::Gameplay {

class GameplayModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::Gameplay

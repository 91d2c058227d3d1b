#pragma once
// The race scene's templates, laid out by the race layout asset: "Race/CarRaceView" (the track's
// layers, the stage with the four lane anchors, the cars' and obstacles' containers and the coin,
// and the VantaCarRaceView over them) and the obstacle template the layout names. The car
// templates come from RegisterCarTemplates.
//
//   RegisterCarRaceTemplates(world, CarRaceLayout::Load());
//   auto race = world.Instantiate<VantaCarRaceView>(CarRaceViewTemplate, &screen->Transform());
//
// - Car templates: `RegisterCarTemplates(world, cars, characters)` registers one template per
//   configured car under its configuration's template name (canvas, animator, tintable "Body",
//   driver seat "CharacterContainer") and one per driver figure; names the world already has are
//   kept, so a test may register its own first.
// - The race scene is the template `CarRaceViewTemplate` ("Race/CarRaceView"), registered with
//   `RegisterCarRaceTemplates(world, CarRaceLayout::Load())` from the layout asset
//   `assets/Race/CarRaceLayout.json` (lane anchors, obstacle template and sprites, coin picture,
//   track layers with exactly one `"track": true`, sound clip names). Its `VantaCarRaceView` builds
//   the `CarRacePresenter` when it wakes, so the bus, `UserProvider`, `DelayedExecutor`,
//   `SoundFxController` and `VantaCarConfigs` must be registered first; the race music goes through
//   the scene's `MusicPlayer`.
// - The view's own decisions: `AddCar` for a user with a car does nothing; lanes count from 0
//   before the first `PrepareForQuestion`; a lane outside 0 to 3 or an answer id outside 1 to 4 is
//   logged as a warning and moves nothing (no coin); the crash sound plays at most once per 4 s of
//   `Platform::CurrentFrameLoop().Time().Time()` for all cars together.
// - Track: `RaceTrackBackground` (multiplier 2, `IncreaseSpeedMultiplier` +0.35 up to 4 over 7 s,
//   `StartMoving`/`StopMoving`) moves its `BackgroundImage` layers on `TimeFactory::Timeline()`;
//   `ObstacleView` / `CoinView` (over `TrackProp`) follow the track layer and publish their hit
//   point (local x - 295) every frame while active.
// - Tests: `testing/CarRaceTestSupport.h` gives `CarRaceFixture` (a virtual-clock scene with three
//   cars and three drivers, the account 42, `random` a `ScriptedRandom`, `sounds`),
//   `CarRaceSceneFixture` (the shipped layout and clips, `view`, `player`, `music`) and
//   `StageBusyRace(view, users)` for frame costs.

#include "game/carrace/CarRaceLayout.h"
#include "platform_if/scene/World.h"

#include <memory>

namespace Norvale::Features::Gameplay::CarRace {

inline constexpr const char* CarRaceViewTemplate = "Race/CarRaceView";

void RegisterCarRaceTemplates(Scene::World& world, std::shared_ptr<const CarRaceLayout> layout);

}  // namespace Norvale::Features::Gameplay::CarRace

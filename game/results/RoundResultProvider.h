#pragma once
// Hands out the round result screen: a new copy of the "RoundResultScreen" template under the
// views canvas on every call, never cached (the screen destroys itself when it is unloaded).
//
// - Close a race as the gameplay screen does, 8.5 s after "GameEndedEvent": `auto screen =
//   RoundResultProvider::View(); screen->SetGameEnded(e); navigator->PushView(screen);`. `View()`
//   makes a new "RoundResultScreen" each call; the screen destroys its rows when it disappears and
//   itself when it is unloaded. Its continue button pushes `RoundRewardScreenProvider::View()` (the
//   cached "RoundRewardScreen") after `Setup(e)`.
// - The result screen resolves the `Navigator`, `MaskDisplayName`, `UserIdProvider` and
//   `Translation::Translator`; its rows show cars through `VantaUICarView`, so the car
//   configurations, the car templates and the leagues service must be registered. Without a
//   signed-in user, or with the player in neither list, it shows the standings without a player
//   row.
// - The reward screen resolves, when it is made, the two ad services, `UserProvider`, `ClaimBoost`,
//   `GetSeasonalRanking`, `MaskDisplayName`, the bus, `LoaderView` and `ConsultCoins`, and its
//   ranking list what `VantaRankingWidget` needs. `RoundRewardScreenPresenter` holds the flows:
//   `BoostReward` (video, then `ClaimBoost`, under the spinner; one at a time, never after the
//   doubling), `SkipDoubleClaim` and `ReturnToDashboard` ("ReturnToHome" with no payload, then the
//   navigator's root). A negative `TotalCoinsReward` counts as 0.
// - Templates: `RegisterRoundResultTemplates(world, defaultAvatars)` and
//   `RegisterRoundRewardTemplates(world)` (after `RegisterRankingTemplates`, whose rows it uses).
//   The reward screen's animator shows the buttons by state (`RoundRewardButtonStates`): the
//   triggers "ShowWithVideo", "ShowWithoutVideo", "ShowWithContinue", "Duplicate", "Claim" and
//   "Done".
// - Tests: `testing/ResultsTestSupport.h` (`ResultsFixture`: the car scene with the result
//   templates and a navigator; `Ended(result, remaining, eliminated)`, `Racer(id, name, trophies)`)
//   and `testing/RoundRewardTestSupport.h` (`RecordingRoundRewardScreen` with `EndCounts()`,
//   `ScriptedInterstitials`, `ScriptedVideos`, `ScriptedClaimBoost`, and `RoundRewardScene` over
//   the ranking's scene). `game/results/ClosingPathTest.cpp` walks the whole path over the
//   back-end.

#include "game/results/VantaRoundResultScreen.h"

#include <memory>

namespace Norvale::Features::Gameplay::RoundResult::RoundResultProvider {

// Throws System::InvalidCastException when the template's root is not a round result screen.
std::shared_ptr<VantaRoundResultScreen> View();

}  // namespace Norvale::Features::Gameplay::RoundResult::RoundResultProvider

#pragma once
// The rating prompt at start-up: registers AppRaterService as RaterService and
// ShowRateConditionsService as RateConditionsService, each built on first use. Needs the device
// storage and the device Clock registered first. Starts nothing: the dashboard's checker asks
// the rules, the race screen counts races.
//
// - `AppRaterModule().Initialize()` registers `RaterService` (`AppRaterService`, the platform's
//   Android app rater made on first use, so the native runtime must be up) and
//   `RateConditionsService` (`ShowRateConditionsService` over `LocalStorage` and `Clock`). The
//   counters are device-wide preferences ("endedMatchesCounter", "lastMatchScoreKey",
//   "dismissCountKey", "coolDownDate"), shared by every account.
// - The race screen counts a race with `Resolve<Rater::RateConditionsService>()->
//   MatchEndedWithPoints(trophies)` when the player is in the last status. The dashboard screen
//   adds a `Rater::VantaRateChecker` to its object (it resolves the `Navigator` and the rules when
//   it wakes) and calls its `DidAppear()` every time it appears; the checker pushes
//   `PreRaterProvider::View()` ("PreRatePopup") with a 0.3 s `PopUpsTransition` when the rules say
//   so. The popup's template is registered by `RegisterRaterTemplates(world)` through
//   `RegisterGameTemplates` (`game/startup/GameTemplates.h`); "dislike" opens the host setting
//   "supportAddress".
// - Tests: `Host::RegisterAppRaterClass` and `RegisterPlayerClass` over a `NativeClassRegistry`
//   record the dialog's texts; `Host::RecordingAddressOpener` the pages opened.

#include "app/di/GameModule.h"

namespace Norvale::Features::Rater {

class AppRaterModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::Rater

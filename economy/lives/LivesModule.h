#pragma once
// - `LivesModule().Initialize()` registers `LivesRepository` (`LocalLivesRepository`, per user:
//   "LivesRepository_lives", "LivesRepository_repositionDate"), `Configurations`
//   (`FixedConfigurations`: 8, 8, 15 min, 2), `LivesService` and `ConsumeAndPlay`. The bus, the
//   device `Clock`, `UserLocalStorage`, `FeatureService`, the `Navigator` and the `LoaderView` must
//   be registered first.
// - `LivesService::GetLivesSummary()` applies the recharge (whole periods since the stored start,
//   `DateUtils::Divide`), `ConsumeLife()` throws `NotEnoughLivesException` at 0, `DepositLives(k)`
//   caps at the maximum; deposits publish `LivesDepositedEvent`, consumptions `LifeConsumedEvent`
//   (`app/shared/bus/ApplicationEvents.h`) after their writes. A stored text that does not parse is
//   logged and read as absent.
// - The play button: `Resolve<ConsumeAndPlay>()->Execute([](Maybe<int32_t> lives) { ... })`
//   (Nothing with lives off; otherwise the lives before, after 500 ms under the spinner; without a
//   life the "OutOfLivesPopup" view opens instead and the callback never runs).
// - Views: `VantaLivesWidget(label, progressBar)` and `VantaOutOfLivesPopup(countdownLabel,
//   watchAdButton, tooltipTemplate)` build their presenters from the registry when they wake (the
//   popup also needs `RewardedAdService` (`progression/ads/AdServices.h`), `MetricsService` and the
//   `Translator`). Views that a presenter watches implement `SharedUI::Presentable`
//   (`app/shared/ui/`); tooltips are `SharedUI::TooltipWidget` (`app/shared/ui/tooltips/`).
// - Tests: `testing/LivesTestSupport.h` gives `LivesWorld` (rules over a store in memory, on a
//   `ManualClock` or a clock of the test's), `RecordingLoaderView`, `RecordingMetricsService`,
//   `ScriptedRewardedAds` (`Finish(watched)`) and `LivesTranslator()`.

#include "app/di/GameModule.h"

namespace Norvale::Features::Lives {

class LivesModule final : public Application::GameModule {
  public:
    void Initialize() override;
};

}  // namespace Norvale::Features::Lives

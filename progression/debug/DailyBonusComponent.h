#pragma once
// The daily bonus's run: a label "Day {0}" with the day of the run (1 to 7; left as it is once
// the run is over), and buttons that make the last claim two server days old (so the next summary
// starts the run again), start the run afresh, or move to the next day's reward (claiming today's
// first when it is not claimed yet).

#include "app/shared/clock/ServerClockService.h"
#include "economy/dailybonus/Core/Actions/DailyBonusActions.h"
#include "economy/dailybonus/Core/Repositories/DailyBonusRepository.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Text.h"

#include <cstdint>
#include <memory>

namespace Norvale::Features::Debug {

class DailyBonusComponent : public Scene::Component {
  public:
    std::shared_ptr<UI::Button> skipDayButton;
    std::shared_ptr<UI::Button> resetButton;
    std::shared_ptr<UI::Button> nextDayButton;
    std::shared_ptr<UI::TextGraphic> dayLabel;

    // "Day " + the day of today's summary (1 to 7); no summary leaves the label.
    void UpdateDay();
    // Nothing once the run is over or past its seventh day. A claimed day moves the last claim
    // one server day back; an unclaimed one is claimed (paid as in the game) and, once paid,
    // moved back. A failed claim leaves the claim date. Nothing while a claim is under way.
    void AdvanceToNextDay();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void MoveLastClaimBack(std::int64_t days);

    std::shared_ptr<DailyBonus::Core::Actions::GetDailyBonus> getDailyBonus_;
    std::shared_ptr<DailyBonus::Core::Actions::ClaimDailyBonus> claimDailyBonus_;
    std::shared_ptr<DailyBonus::Core::Repositories::DailyBonusRepository> repository_;
    std::shared_ptr<Application::ServerClockService> serverClock_;
    Reactive::CompositeDisposable lifetime_;
    bool claiming_ = false;
};

}  // namespace Norvale::Features::Debug

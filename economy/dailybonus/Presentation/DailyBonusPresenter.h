#pragma once
// Runs the daily bonus popup: each appearance shows the run's seven days from a fresh summary (or
// closes the popup once the bonus is over); the claim button pays today's reward and opens its
// reveal, after which the popup shows itself again. Taps during a claim are ignored and the
// button stays off until the claim ends; a claim that pays nothing turns it back on.
//
// The popup owns its presenter, which refers to the popup by reference.

#include "economy/customization/Core/Actions/EquipCar.h"
#include "economy/dailybonus/Core/Actions/DailyBonusActions.h"
#include "economy/dailybonus/Presentation/DailyBonusPopup.h"
#include "platform_if/rx/CompositeDisposable.h"

#include <memory>

namespace Norvale::Features::DailyBonus::Presentation {

class DailyBonusPresenter final {
  public:
    DailyBonusPresenter(DailyBonusPopup& view,
                        std::shared_ptr<Core::Actions::GetDailyBonus> getDailyBonus,
                        std::shared_ptr<Core::Actions::ClaimDailyBonus> claimDailyBonus);
    ~DailyBonusPresenter();
    DailyBonusPresenter(const DailyBonusPresenter&) = delete;
    DailyBonusPresenter& operator=(const DailyBonusPresenter&) = delete;

  private:
    void Populate();
    void Claim();

    DailyBonusPopup& view_;
    std::shared_ptr<Core::Actions::GetDailyBonus> getDailyBonus_;
    std::shared_ptr<Core::Actions::ClaimDailyBonus> claimDailyBonus_;
    std::shared_ptr<Core::Domain::DayReward> todayReward_;
    System::DateTime nextRewardDate_;
    bool claiming_ = false;
    Reactive::CompositeDisposable claims_;
    Reactive::CompositeDisposable lifetime_;
};

class DailyBonusRewardPopupPresenter final {
  public:
    DailyBonusRewardPopupPresenter(
        DailyBonusRewardPopup& view,
        std::shared_ptr<Customization::Core::Actions::EquipCar> equipCar);
    ~DailyBonusRewardPopupPresenter();
    DailyBonusRewardPopupPresenter(const DailyBonusRewardPopupPresenter&) = delete;
    DailyBonusRewardPopupPresenter& operator=(const DailyBonusRewardPopupPresenter&) = delete;

    void Populate(const Core::Domain::DayReward& reward);

  private:
    DailyBonusRewardPopup& view_;
    std::shared_ptr<Customization::Core::Actions::EquipCar> equipCar_;
    Customization::Core::Domain::CarId carRewardCarId_ =
        Customization::Core::Domain::CarId::Classic;
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::DailyBonus::Presentation

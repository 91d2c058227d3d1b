/*
 * Pairs a car id with the action that unlocks it, so that code holding a plain DayReward can pay
 * it out or visit it without knowing its kind.
 */
#pragma once
// A car of the daily bonus, unlocked in the garage.

#include "economy/customization/Core/Actions/UnlockCar.h"
#include "economy/dailybonus/Core/Domain/DayReward.h"

#include <memory>

namespace Norvale::Features::DailyBonus::Core::Domain {

class CarReward final : public DayReward {
  public:
    CarReward(Customization::Core::Domain::CarId carId,
              std::shared_ptr<Customization::Core::Actions::UnlockCar> unlockCar);

    Customization::Core::Domain::CarId CarId() const { return carId_; }

    Reactive::Observable<Reactive::Unit> Deposit() override;
    // Here *this has the type CarReward, which selects the visitor's overload for cars.
    void Visit(RewardVisitor& visitor) const override { visitor.Accept(*this); }

  private:
    Customization::Core::Domain::CarId carId_;
    std::shared_ptr<Customization::Core::Actions::UnlockCar> unlockCar_;
};

}  // namespace Norvale::Features::DailyBonus::Core::Domain

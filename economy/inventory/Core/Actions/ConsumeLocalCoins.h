#pragma once
// Payments from the local coin balance: a deposit of the negated amount, refused when the
// balance is short. Paying exactly the balance leaves 0.

#include "app/di/Constructors.h"
#include "economy/inventory/Core/Actions/CoinActions.h"

#include <memory>
#include <tuple>

namespace Norvale::Features::Inventory::Core::Actions {

class ConsumeLocalCoins final : public ConsumeCoins {
  public:
    using Constructors = std::tuple<Application::Ctor<ConsultCoins, DepositCoins>>;
    ConsumeLocalCoins(std::shared_ptr<ConsultCoins> consultCoins,
                      std::shared_ptr<DepositCoins> depositCoins)
        : consultCoins_(std::move(consultCoins)), depositCoins_(std::move(depositCoins)) {}

    // Throws Domain::NotEnoughCoinsException when the balance is below `amount`, and
    // System::ArgumentOutOfRangeException for the one amount that cannot be negated.
    void Execute(std::int64_t amount, const std::string& source) override;

  private:
    std::shared_ptr<ConsultCoins> consultCoins_;
    std::shared_ptr<DepositCoins> depositCoins_;
};

}  // namespace Norvale::Features::Inventory::Core::Actions

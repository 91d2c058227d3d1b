/*
 * Checks a payment against the current balance and passes it on as a negative deposit, which does
 * the storing, logging and announcing.
 */
#include "economy/inventory/Core/Actions/ConsumeLocalCoins.h"

#include "economy/inventory/Core/Domain/InventoryExceptions.h"

#include <limits>

namespace Norvale::Features::Inventory::Core::Actions {

void ConsumeLocalCoins::Execute(std::int64_t amount, const std::string& source) {
    if (consultCoins_->Execute() < amount) throw Domain::NotEnoughCoinsException();
    // The smallest value passes the balance check above, but negating it would overflow.
    if (amount == std::numeric_limits<std::int64_t>::min()) {
        throw System::ArgumentOutOfRangeException("The amount cannot be paid.", "amount");
    }
    depositCoins_->Execute(-amount, Functional::Maybe::ToMaybe(source));
}

}  // namespace Norvale::Features::Inventory::Core::Actions

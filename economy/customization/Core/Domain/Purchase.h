/*
 * Holds the numbers of one draw as they were given and derives the new total and the completion
 * from them on demand. It stores nothing in the player's garage and never changes its own fields.
 */
#pragma once
// The result of one garage draw: the car won and its parts, before and with this draw.

#include "economy/customization/Core/Domain/CarId.h"

#include <cstdint>

namespace Norvale::Features::Customization::Core::Domain {

class Purchase {
  public:
    static constexpr std::int32_t PartsPerPurchase = 1;

    // The counts are taken unchecked; without a last argument the draw counts as one part.
    Purchase(Domain::CarId carId, std::int32_t totalPartsNeeded, std::int32_t partsPreviouslyOwned,
             std::int32_t partsInThisPurchase = PartsPerPurchase)
        : carId_(carId),
          totalPartsNeeded_(totalPartsNeeded),
          partsPreviouslyOwned_(partsPreviouslyOwned),
          partsInThisPurchase_(partsInThisPurchase) {}

    Domain::CarId CarId() const { return carId_; }
    std::int32_t TotalPartsNeeded() const { return totalPartsNeeded_; }
    std::int32_t PartsPreviouslyOwned() const { return partsPreviouslyOwned_; }
    std::int32_t PartsInThisPurchase() const { return partsInThisPurchase_; }
    std::int32_t TotalPartsOwned() const { return partsPreviouslyOwned_ + partsInThisPurchase_; }
    // With 5 parts needed, 4 owned before and 1 in this draw, the total is 5 and the car is
    // complete; a surplus also counts as complete.
    bool PartsCompleted() const { return TotalPartsOwned() >= totalPartsNeeded_; }

    bool operator==(const Purchase&) const = default;

  private:
    Domain::CarId carId_;
    std::int32_t totalPartsNeeded_;
    std::int32_t partsPreviouslyOwned_;
    std::int32_t partsInThisPurchase_;
};

}  // namespace Norvale::Features::Customization::Core::Domain

#pragma once
// The item ids of the inventory: the device-local coins and the server's right-answer boosters.

namespace Norvale::Features::Inventory::Core::Domain {

struct Currency {
    static constexpr const char* Coin = "coin";
    static constexpr const char* Booster = "right_answers";
};

}  // namespace Norvale::Features::Inventory::Core::Domain

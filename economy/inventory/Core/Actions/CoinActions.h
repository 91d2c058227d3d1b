#pragma once
// The three ways features move coins. The balance lives on the device, per player; every change
// goes through DepositCoins, which stores it, refreshes the inventory, logs it and announces it.
//
//   deposit->Execute(70, ToMaybe(std::string("race")));   // logged as "ecn_coins_earned"
//   deposit->Execute(500, Nothing);                        // shop packs: not logged
//   consume->Execute(300, "car_claim");                    // NotEnoughCoinsException when short
//   consult->Execute();                                    // 100 for a new player

#include "core/maybe/Maybe.h"

#include <cstdint>
#include <string>

namespace Norvale::Features::Inventory::Core::Actions {

class DepositCoins {
  public:
    virtual ~DepositCoins() = default;
    // A negative amount is a payment; there is no floor. `source` names who paid, for the log;
    // Nothing logs nothing.
    virtual void Execute(std::int64_t amount,
                         const Functional::Maybe::Maybe<std::string>& source) = 0;
};

class ConsultCoins {
  public:
    virtual ~ConsultCoins() = default;
    // The balance, read from the store at every call.
    virtual std::int64_t Execute() = 0;
};

class ConsumeCoins {
  public:
    virtual ~ConsumeCoins() = default;
    // Pays `amount`, the whole balance at most; more throws Domain::NotEnoughCoinsException.
    virtual void Execute(std::int64_t amount, const std::string& source) = 0;
};

class RefreshInventory {
  public:
    virtual ~RefreshInventory() = default;
    // Drops the cached inventory and reads the server again; the merged result is pushed to
    // every inventory subscriber when it arrives.
    virtual void Refresh() = 0;
};

}  // namespace Norvale::Features::Inventory::Core::Actions

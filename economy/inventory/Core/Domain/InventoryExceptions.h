#pragma once
// The inventory's own failures. Neither carries a message of its own.

#include "platform_if/runtime/Exceptions.h"

namespace Norvale::Features::Inventory::Core::Domain {

// A payment larger than the coin balance; nothing was stored or logged.
class NotEnoughCoinsException : public System::InvalidOperationException {
  public:
    NotEnoughCoinsException() : System::InvalidOperationException("") {}
};

// For operations that need a signed-in player.
class UserNotAvailableException : public System::InvalidOperationException {
  public:
    UserNotAvailableException() : System::InvalidOperationException("") {}
};

}  // namespace Norvale::Features::Inventory::Core::Domain

#pragma once
// A life was asked for when none was left.

#include "platform_if/runtime/Exceptions.h"

namespace Norvale::Features::Lives {

// It carries only the runtime's generic text, as every failure without a message does.
class NotEnoughLivesException final : public System::Exception {
  public:
    NotEnoughLivesException()
        : System::Exception("Exception of type 'NotEnoughLivesException' was thrown.") {}
};

}  // namespace Norvale::Features::Lives

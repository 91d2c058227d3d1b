#pragma once
// The error by which a single-value stream may say that it has no value; SwitchIfEmpty treats it
// as an empty answer.

#include "platform_if/runtime/Exceptions.h"

namespace Norvale::VantaReactiveX::Observables {

class MaybeNullValueException : public System::Exception {
  public:
    MaybeNullValueException() : System::Exception("Value cannot be null") {}
};

}  // namespace Norvale::VantaReactiveX::Observables

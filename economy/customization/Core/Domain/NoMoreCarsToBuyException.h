#pragma once
// A garage draw with no car left to win.

#include "platform_if/runtime/Exceptions.h"

namespace Norvale::Features::Customization::Core::Domain {

class NoMoreCarsToBuyException : public System::Exception {
  public:
    NoMoreCarsToBuyException() : System::Exception("") {}
};

}  // namespace Norvale::Features::Customization::Core::Domain

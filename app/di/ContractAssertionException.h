#pragma once
// A broken rule of the dependency registrations: a programming error, never caught by the game.

#include "platform_if/runtime/Exceptions.h"

#include <string>

namespace Norvale::Application {

class ContractAssertionException : public System::Exception {
  public:
    explicit ContractAssertionException(const std::string& message) : System::Exception(message) {}
};

}  // namespace Norvale::Application

#pragma once
// The registry's one check.
//
//   Contract::Assert(!known, "The type " + name + " is already set. Don't do that twice!");

#include <string>

namespace Norvale::Application {

class Contract {
  public:
    Contract() = delete;

    // Throws ContractAssertionException carrying `errorMessage` when `mustBeTrue` is false.
    static void Assert(bool mustBeTrue, const std::string& errorMessage);
};

}  // namespace Norvale::Application

/*
 * Turns a false condition into an exception; callers build the message even when the check holds.
 */
#include "app/di/Contract.h"

#include "app/di/ContractAssertionException.h"

namespace Norvale::Application {

void Contract::Assert(bool mustBeTrue, const std::string& errorMessage) {
    if (!mustBeTrue) throw ContractAssertionException(errorMessage);
}

}  // namespace Norvale::Application

#include "platform/purchases/Domain/Errors.h"

namespace Norvale::Platform::Purchases::Domain::Errors {

std::string ThrownText(const char* name) {
    return std::string("Exception of type 'Norvale.Platform.Purchases.Domain.Errors.") + name +
           "' was thrown.";
}

}  // namespace Norvale::Platform::Purchases::Domain::Errors

#pragma once
// The remote configurations' own failures, told apart by type.

#include "platform_if/runtime/Exceptions.h"

namespace Norvale::Platform::RemoteConfigurations::Domain::Errors {

// A value read as a kind whose format it is not in:
// "Configuration with key [sound] is not a bool".
class BadConfigurationParseException : public System::FormatException {
  public:
    using FormatException::FormatException;
};

// The parameter service answered with an error status:
// "Cannot get client configuration, cause: " + the answer's body.
class UnableToSyncConfigurationsException : public System::Exception {
  public:
    using Exception::Exception;
};

}  // namespace Norvale::Platform::RemoteConfigurations::Domain::Errors

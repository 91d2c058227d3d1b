#pragma once
// Which kind of build is running, fixed when the client is built: the CMake option
// NORVALE_CLIENT_ENVIRONMENT (Production, ReleaseCandidate or Development; Production by default,
// as the released client is built).

#include "app/shared/values/BuildType.h"

namespace Norvale::Application {

class ClientEnvironment {
  public:
    ClientEnvironment() = delete;

    static BuildType Get();
    static bool IsProd() { return Get() == BuildType::Production; }
    static bool IsProdOrRC() {
        return Get() == BuildType::Production || Get() == BuildType::ReleaseCandidate;
    }
};

}  // namespace Norvale::Application

#pragma once
// Which kind of build is running, fixed per executable: each links the definition of Get compiled
// for its kind (the CMake targets norvale_build_Production, _ReleaseCandidate, _Development).
// "client-production", the tests, the benchmarks and the test back-end are Production; the
// testers' "client" is the CMake option NORVALE_TESTERS_ENVIRONMENT (ReleaseCandidate by default).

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

#include "app/shared/values/ClientEnvironment.h"

// A fuzz target compiles this file among its own sources, without a kind: Production.
#ifndef NORVALE_BUILD_TYPE
#define NORVALE_BUILD_TYPE Production
#endif

namespace Norvale::Application {

BuildType ClientEnvironment::Get() {
    return BuildType::NORVALE_BUILD_TYPE;
}

}  // namespace Norvale::Application

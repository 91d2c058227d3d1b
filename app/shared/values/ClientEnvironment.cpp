#include "app/shared/values/ClientEnvironment.h"

#ifndef NORVALE_CLIENT_ENVIRONMENT
#define NORVALE_CLIENT_ENVIRONMENT Production
#endif

namespace Norvale::Application {

BuildType ClientEnvironment::Get() {
    return BuildType::NORVALE_CLIENT_ENVIRONMENT;
}

}  // namespace Norvale::Application

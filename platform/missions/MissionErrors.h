#pragma once
// The refusals of the missions library, told apart by type; none carries a text of its own. The
// local transitions of Mission raise them, and the services turn the platform's statuses 601 to
// 604 into them.

#include "platform_if/runtime/Exceptions.h"

namespace Norvale::Platform::Missions::Domain {

class MissionNotFoundException : public System::Exception {
  public:
    MissionNotFoundException() : System::Exception("") {}
};

class MissionNotActiveException : public System::Exception {
  public:
    MissionNotActiveException() : System::Exception("") {}
};

class MissionNotCompletedException : public System::Exception {
  public:
    MissionNotCompletedException() : System::Exception("") {}
};

class MissionNotDisposableException : public System::Exception {
  public:
    MissionNotDisposableException() : System::Exception("") {}
};

}  // namespace Norvale::Platform::Missions::Domain

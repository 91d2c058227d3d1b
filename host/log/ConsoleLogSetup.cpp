#include "host/log/ConsoleLogSetup.h"

#include "host/log/StandardErrorLog.h"
#include "platform_if/log/ConsoleLog.h"

namespace Norvale::Host {

ConsoleLogSetup::ConsoleLogSetup(int fileDescriptor)
    : previousBackend_(
          Engine::ConsoleLog::InstallBackend(std::make_shared<StandardErrorLog>(fileDescriptor))),
      previousHandler_(UnhandledErrors::SetHandler(
          [](std::exception_ptr error) { Engine::ConsoleLog::Exception(error); })) {}

ConsoleLogSetup::~ConsoleLogSetup() {
    UnhandledErrors::SetHandler(std::move(previousHandler_));
    Engine::ConsoleLog::InstallBackend(std::move(previousBackend_));
}

}  // namespace Norvale::Host

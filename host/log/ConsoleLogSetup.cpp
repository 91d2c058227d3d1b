/*
 * Installs the log backend first and the unhandled-error handler second; members are destroyed in
 * reverse, so the handler goes while the backend it reports to still stands.
 */
#include "host/log/ConsoleLogSetup.h"

#include "host/log/StandardErrorLog.h"
#include "platform_if/log/ConsoleLog.h"

namespace Norvale::Host {

ConsoleLogSetup::ConsoleLogSetup(int fileDescriptor)
    : backend_(Engine::ConsoleLog::BackendSlot(),
               std::make_shared<StandardErrorLog>(fileDescriptor)),
      handler_(UnhandledErrors::HandlerSlot(),
               std::make_shared<const UnhandledErrors::Handler>(
                   [](std::exception_ptr error) { Engine::ConsoleLog::Exception(error); })) {}

}  // namespace Norvale::Host

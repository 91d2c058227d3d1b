#pragma once
// Start-up wiring of the console log: the host's standard-error backend, and every error that
// reached no handler (a stream without an error handler, an exception escaping a hook, a queued
// item, a timer or a pool work item) written to it as an exception message, so that the log hook
// hands it on like any other message.
//
//   Norvale::Host::ConsoleLogSetup console;   // for the life of the client

#include "host/loop/UnhandledErrors.h"
#include "platform_if/log/ILogBackend.h"
#include "platform_if/runtime/ProcessSlot.h"

#include <memory>

namespace Norvale::Host {

// Puts the previous backend and unhandled-error handler back when it goes.
class ConsoleLogSetup {
  public:
    explicit ConsoleLogSetup(int fileDescriptor = 2);
    ConsoleLogSetup(const ConsoleLogSetup&) = delete;
    ConsoleLogSetup& operator=(const ConsoleLogSetup&) = delete;

  private:
    System::ScopedInstall<Engine::ILogBackend> backend_;
    System::ScopedInstall<const UnhandledErrors::Handler> handler_;
};

}  // namespace Norvale::Host

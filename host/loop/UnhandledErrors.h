#pragma once
// The one sink for errors that no handler took: a stream error without an error handler, an
// exception escaping a hook, a queued item, a timer or a thread-pool work item. The host reports
// them here and carries on; nothing terminates the process. The default handler writes
// "exception", the error's type and its text to standard error; start-up replaces it with the
// console log.

#include "platform_if/runtime/ProcessSlot.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace Norvale::Host::UnhandledErrors {

using Handler = std::function<void(std::exception_ptr)>;

// Any thread. An exception thrown by the handler itself is dropped.
void Report(std::exception_ptr error) noexcept;
// The installed handler; empty means the default. `System::ScopedInstall` puts one in for a scope.
System::ProcessSlot<const Handler>& HandlerSlot();
// The text the default handler writes for `error`, without the line break.
std::string Describe(const std::exception_ptr& error);

// Runs `work` and reports whatever it throws, as the host does for every callback it runs.
template <class Work>
void RunReporting(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
    } catch (...) {
        Report(std::current_exception());
    }
}

}  // namespace Norvale::Host::UnhandledErrors

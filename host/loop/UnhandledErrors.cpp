/*
 * Passes a reported exception to the handler in the process-wide slot, or writes its description
 * to standard error when there is no callable one.
 */
#include "host/loop/UnhandledErrors.h"

#include "platform_if/runtime/TypeName.h"

#include <cstdio>
#include <string>
#include <utility>

namespace Norvale::Host::UnhandledErrors {
namespace {

void WriteToStandardError(const std::exception_ptr& error) {
    const std::string line = Describe(error) + "\n";
    std::fputs(line.c_str(), stderr);
}

}  // namespace

std::string Describe(const std::exception_ptr& error) {
    return "exception " + System::TypeNameOf(error) + ": " + System::MessageOf(error);
}

void Report(std::exception_ptr error) noexcept {
    if (!error) return;
    try {
        const auto handler = HandlerSlot().Current();
        // The second test catches an installed but empty function, which would throw
        // std::bad_function_call if called.
        if (handler && *handler) {
            (*handler)(std::move(error));
        } else {
            WriteToStandardError(error);
        }
    } catch (...) {
        // The sink of last resort has nowhere further to send its own failure.
    }
}

System::ProcessSlot<const Handler>& HandlerSlot() {
    // Built on first use, so a report made while other static objects are being initialised finds
    // the slot ready.
    static System::ProcessSlot<const Handler> slot("Norvale::Host::UnhandledErrors");
    return slot;
}

}  // namespace Norvale::Host::UnhandledErrors

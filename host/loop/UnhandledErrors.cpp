#include "host/loop/UnhandledErrors.h"

#include "platform_if/runtime/TypeName.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace Norvale::Host::UnhandledErrors {
namespace {

std::mutex& HandlerMutex() {
    static std::mutex mutex;
    return mutex;
}

Handler& Current() {
    static Handler handler;
    return handler;
}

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
        Handler handler;
        {
            std::lock_guard lock(HandlerMutex());
            handler = Current();
        }
        if (handler) {
            handler(std::move(error));
        } else {
            WriteToStandardError(error);
        }
    } catch (...) {
        // The sink of last resort has nowhere further to send its own failure.
    }
}

Handler SetHandler(Handler handler) {
    std::lock_guard lock(HandlerMutex());
    return std::exchange(Current(), std::move(handler));
}

}  // namespace Norvale::Host::UnhandledErrors

#include "host/log/StackTrace.h"

#include "platform_if/runtime/FalseWarnings.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace Norvale::Host {
namespace {

std::string Demangled(const char* symbol) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(symbol, nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(symbol);
}

std::string BaseName(const char* path) {
    const std::string text = path ? path : "?";
    const auto slash = text.rfind('/');
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

}  // namespace

std::string CaptureStackTrace(int skipFrames, int maxFrames) {
    const int wanted = maxFrames + skipFrames + 1;
    std::vector<void*> frames(static_cast<std::size_t>(wanted));
    const int count = backtrace(frames.data(), wanted);

    std::string trace;
    for (int i = skipFrames + 1; i < count; ++i) {
        // A return address points after the call; one byte back names the calling line's function.
        const auto address = reinterpret_cast<std::uintptr_t>(frames[static_cast<std::size_t>(i)]);
        Dl_info info{};
        trace += "  at ";
        if (dladdr(reinterpret_cast<void*>(address - 1), &info) != 0) {
            const auto base = reinterpret_cast<std::uintptr_t>(info.dli_fbase);
            char offset[32];
            std::snprintf(offset, sizeof offset, "+0x%jx",
                          static_cast<std::uintmax_t>(address - base));
            if (info.dli_sname) trace += Demangled(info.dli_sname) + " ";
            // GCC 12 at -O3 takes the inlined copies of this concatenation for overlapping ones
            // (a false -Wrestrict): the strings are distinct, so the warning is off for this line.
            NORVALE_FALSE_GCC_WARNING_BEGIN("-Wrestrict")
            trace += "(" + BaseName(info.dli_fname) + offset + ")";
            NORVALE_FALSE_GCC_WARNING_END
        } else {
            char raw[32];
            std::snprintf(raw, sizeof raw, "0x%jx", static_cast<std::uintmax_t>(address));
            trace += raw;
        }
        trace += '\n';
    }
    return trace;
}

}  // namespace Norvale::Host

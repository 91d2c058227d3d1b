#include "host/log/StackTrace.h"

#include "platform_if/runtime/FalseWarnings.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Norvale::Host {
namespace {

// The deepest stack kept, with the frames left out at its top.
constexpr std::size_t kMostFrames = Engine::StackTrace::MaxFrames + 8;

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

Engine::StackTrace CaptureStackTrace(int skipFrames, int maxFrames) {
    const int wanted = std::min(maxFrames + skipFrames + 1, static_cast<int>(kMostFrames));
    std::array<void*, kMostFrames> frames{};
    const int count = backtrace(frames.data(), wanted);
    const int first = std::min(skipFrames + 1, count);
    return Engine::StackTrace(
        std::span<void* const>(frames.data() + first, static_cast<std::size_t>(count - first)),
        &SymbolizeFrames);
}

std::string SymbolizeFrames(std::span<void* const> frames) {
    std::string trace;
    for (void* const frame : frames) {
        // A return address points after the call; one byte back names the calling line's function.
        const auto address = reinterpret_cast<std::uintptr_t>(frame);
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

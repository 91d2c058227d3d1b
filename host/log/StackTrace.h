#pragma once

#include "platform_if/log/StackTrace.h"

#include <span>
#include <string>

namespace Norvale::Host {

// The calling thread's stack as return addresses, innermost first, leaving out this function and
// the `skipFrames` frames above it. Naming them waits for the trace's first reader.
Engine::StackTrace CaptureStackTrace(int skipFrames, int maxFrames = 32);

// One frame a line ("  at symbol (module+0xoffset)"): symbols are named where the dynamic linker
// knows them; other frames show their module and offset, or their address.
std::string SymbolizeFrames(std::span<void* const> frames);

}  // namespace Norvale::Host

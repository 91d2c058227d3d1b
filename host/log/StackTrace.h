#pragma once

#include <string>

namespace Norvale::Host {

// The calling thread's stack as text, one frame a line ("  at symbol (module+0xoffset)"),
// innermost first, leaving out this function and the `skipFrames` frames above it. Symbols are
// named where the dynamic linker knows them; other frames show their module and offset.
std::string CaptureStackTrace(int skipFrames, int maxFrames = 32);

}  // namespace Norvale::Host

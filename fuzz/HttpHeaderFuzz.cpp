// Response header lines straight from the network: whatever they hold, reading them never crashes
// and never yields a header without a name.

#include "platform_if/http/HttpHeader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::HttpHeaders headers;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        const auto end = input.find('\n');
        const auto line = input.substr(0, end == std::string_view::npos ? input.size() : end + 1);
        Engine::ReadHeaderLine(line, headers);
        input.remove_prefix(line.size());
    }
    for (const auto& header : headers) {
        if (header.name.empty()) std::abort();
    }
    return 0;
}

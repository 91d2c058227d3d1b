#pragma once

#include <cstdint>
#include <vector>

namespace Norvale::Web::Client {

// A body as raw bytes.
using Bytes = std::vector<std::uint8_t>;

}  // namespace Norvale::Web::Client

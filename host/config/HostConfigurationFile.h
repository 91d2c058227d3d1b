#pragma once
// The host configuration as the client reads it at start: a JSON file of one flat object, whose
// members are the settings by key, then "key=value" overrides from the command line.
//
//   {"gameBackendHost": "127.0.0.1:8443", "caBundle": "build/certs/ca.pem"}
//
// Text members are taken as they stand; numbers and booleans by their JSON text. Anything else
// (null, an array, an object) is refused, naming the key, since no setting has such a value.

#include "platform_if/config/HostConfiguration.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Norvale::Host {

// Throws System::FormatException for a file that is not such an object, and
// System::InvalidOperationException for one that cannot be read.
Engine::HostConfiguration LoadHostConfiguration(const std::filesystem::path& file);

// The same from the text of such a file.
Engine::HostConfiguration ParseHostConfiguration(const std::string& text);

// Applies "key=value" assignments in order (the value may be empty or hold "="); an assignment
// without "=" or with an empty key throws System::ArgumentException.
Engine::HostConfiguration ApplyOverrides(const Engine::HostConfiguration& configuration,
                                         const std::vector<std::string>& assignments);

}  // namespace Norvale::Host

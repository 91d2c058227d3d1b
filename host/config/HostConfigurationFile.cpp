/*
 * Turns a JSON file, then command-line assignments, into a host configuration. Loading reads the
 * whole file and hands the text to the parser, so both entry points accept the same format.
 * Overrides are applied afterwards to a copy, leaving the given configuration as it was.
 */
#include "host/config/HostConfigurationFile.h"

#include "platform_if/runtime/Exceptions.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Norvale::Host {

Engine::HostConfiguration LoadHostConfiguration(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw System::InvalidOperationException("Cannot read the host configuration " +
                                                file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseHostConfiguration(text.str());
}

Engine::HostConfiguration ParseHostConfiguration(const std::string& text) {
    // With exceptions switched off, malformed text yields a discarded value, so bad syntax and a
    // non-object such as "[]" share one error.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        throw System::FormatException("The host configuration is not a JSON object.");
    }
    std::map<std::string, std::string, std::less<>> values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (value.is_number() || value.is_boolean()) {
            // The JSON text becomes the setting: 10 is stored as "10" and true as "true".
            values.emplace(key, value.dump());
        } else {
            throw System::FormatException("Host setting [" + key +
                                          "] must be a text, a number or a boolean.");
        }
    }
    return Engine::HostConfiguration(std::move(values));
}

Engine::HostConfiguration ApplyOverrides(const Engine::HostConfiguration& configuration,
                                         const std::vector<std::string>& assignments) {
    auto result = configuration;
    for (const auto& assignment : assignments) {
        // Only the first "=" splits. In "note=a=b" it is at 4, giving the key "note" and the value
        // "a=b". A position of 0 would mean an empty key.
        const auto equals = assignment.find('=');
        if (equals == std::string::npos || equals == 0) {
            throw System::ArgumentException("A host setting override is key=value: " + assignment,
                                            "assignments");
        }
        result = result.With(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
    return result;
}

}  // namespace Norvale::Host

/*
 * Looks up deploy-time settings as texts in a map and falls back to the caller's default for an
 * absent key. HostSettings::Get asks for the installed configuration on each call, so a newly
 * installed one counts from the next read. Installed configurations are const; With changes a copy
 * and leaves its source as it was.
 */
#include "platform_if/config/HostConfiguration.h"

#include "platform_if/runtime/Exceptions.h"

#include <charconv>

namespace Engine {

System::ProcessSlot<const HostConfiguration>& HostConfiguration::Slot() {
    static System::ProcessSlot<const HostConfiguration> slot("Engine::HostConfiguration");
    return slot;
}

std::string HostConfiguration::Text(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    // A key configured with empty text counts as configured, so the empty text comes back and not
    // the fallback.
    return found == values_.end() ? std::string(fallback) : found->second;
}

std::int64_t HostConfiguration::Integer(std::string_view key, std::int64_t fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const std::string& text = found->second;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        throw System::FormatException("Host setting [" + std::string(key) +
                                      "] is out of range: " + text);
    }
    // Parsing stops at the first unusable character: "12ab" yields 12 with `end` at "a" and is
    // refused here, as are "", " 5" and "+5", while "-5" passes.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw System::FormatException("Host setting [" + std::string(key) +
                                      "] is not a whole number: " + text);
    }
    return value;
}

HostConfiguration HostConfiguration::With(std::string key, std::string value) const {
    auto values = values_;
    values.insert_or_assign(std::move(key), std::move(value));
    return HostConfiguration(std::move(values));
}

std::shared_ptr<const HostConfiguration> HostConfiguration::Current() {
    // Built once and shared, so callers get a non-null pointer even with nothing installed.
    static const auto defaults = std::make_shared<const HostConfiguration>();
    auto current = Slot().Current();
    return current ? current : defaults;
}

std::shared_ptr<const HostConfiguration> HostConfiguration::Install(
    std::shared_ptr<const HostConfiguration> configuration) {
    return Slot().Install(std::move(configuration));
}

std::string HostSettings::Get(const Setting& setting) {
    return HostConfiguration::Current()->Text(setting.Key, setting.Default);
}

}  // namespace Engine

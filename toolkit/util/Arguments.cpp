/*
 * The constructor splits the command line into a map once, and the getters only look names up in
 * it. Words that neither start with a dash nor follow an option are dropped.
 */
#include "toolkit/util/Arguments.h"

#include "platform_if/device/SystemInfo.h"
#include "platform_if/runtime/Exceptions.h"

#include <charconv>

namespace Norvale {
namespace {

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

Arguments::Arguments() : Arguments(Engine::SystemInfo::Current()->CommandLineArguments()) {}

Arguments::Arguments(const std::vector<std::string>& commandLine) {
    for (std::size_t i = 0; i < commandLine.size(); ++i) {
        const auto& name = commandLine[i];
        if (!IsArg(name)) continue;
        const bool hasValue = i + 1 < commandLine.size() && !IsArg(commandLine[i + 1]);
        // Only one dash is removed, so "--level" is stored as "-level". The value is not skipped
        // here; the next round passes over it because it is no option.
        auto [option, value] = KVP(name.substr(1), hasValue ? commandLine[i + 1] : std::string());
        // Checked first because emplace would silently keep the earlier value.
        if (options_.contains(option)) {
            throw System::DuplicateKeyException(
                "An item with the same key has already been added. Key: " + option);
        }
        options_.emplace(std::move(option), std::move(value));
    }
}

std::string Arguments::GetString(const std::string& arg, const std::string& defaultValue) const {
    const auto found = options_.find(arg);
    return found == options_.end() ? defaultValue : found->second;
}

std::int32_t Arguments::GetInt(const std::string& arg, std::int32_t defaultValue) const {
    const auto found = options_.find(arg);
    if (found == options_.end()) return defaultValue;
    // In "+-3" the plus is kept, so that parsing fails instead of giving -3.
    auto text = TrimBlanks(found->second);
    // from_chars takes a minus but not a plus.
    if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow sets `error`, while trailing text as in "4x" leaves `end` short.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

bool Arguments::GetBool(const std::string& arg) const {
    return options_.contains(arg);
}

}  // namespace Norvale

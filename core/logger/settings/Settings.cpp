/*
 * Converts the logger's settings records to and from JSON and decides which tags a severity lets
 * through. Reading goes through ReadIfPresent member by member, and a severity's "tags" array uses
 * the TagSettings conversions for its elements. Member names must match between each to_json and
 * from_json pair, since a misspelt one is skipped silently on reading.
 */
#include "core/logger/settings/LogFormatSettings.h"
#include "core/logger/settings/SeveritySettings.h"
#include "core/logger/settings/TagSettings.h"
#include "platform_if/runtime/AsciiCase.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Norvale::Logger::Settings {
namespace {

// A settings asset may leave out any member: it keeps the value a new record has.
template <class T>
void ReadIfPresent(const nlohmann::json& json, const char* name, T& value) {
    // find gives end() for a missing name and also for JSON that is not an object, so both leave
    // the value alone. A member that is present with the wrong type makes get_to throw.
    if (const auto found = json.find(name); found != json.end()) found->get_to(value);
}

}  // namespace

void to_json(nlohmann::json& json, const TagSettings& settings) {
    json = {{"tag", settings.Tag}, {"enable", settings.Enable}};
}

void from_json(const nlohmann::json& json, TagSettings& settings) {
    ReadIfPresent(json, "tag", settings.Tag);
    ReadIfPresent(json, "enable", settings.Enable);
}

void to_json(nlohmann::json& json, const LogFormatSettings& settings) {
    json = {{"showCallerFullName", settings.ShowCallerFullName},
            {"messageFormat", settings.MessageFormat}};
}

void from_json(const nlohmann::json& json, LogFormatSettings& settings) {
    ReadIfPresent(json, "showCallerFullName", settings.ShowCallerFullName);
    ReadIfPresent(json, "messageFormat", settings.MessageFormat);
}

void SeveritySettings::RemoveTag(const TagSettings& tag) {
    // Equality covers the exact text and the Enable flag, so a disabled "Net" does not remove an
    // enabled one.
    const auto found = std::find(Tags.begin(), Tags.end(), tag);
    if (found != Tags.end()) Tags.erase(found);
}

bool SeveritySettings::HasTag(const std::string& tag) const {
    if (LogAll) return true;
    // Lowered once here, outside the loop over the entries. With an enabled entry "net", the tag
    // "Network.Http" becomes "network.http" and passes, while "Internet" does not.
    const auto lowerTag = System::Text::ToLower(tag);
    return std::any_of(Tags.begin(), Tags.end(), [&](const TagSettings& entry) {
        return entry.Enable && !entry.Tag.empty() &&
               lowerTag.starts_with(System::Text::ToLower(entry.Tag));
    });
}

void to_json(nlohmann::json& json, const SeveritySettings& settings) {
    json = {{"name", settings.Name}, {"logAll", settings.LogAll}, {"tags", settings.Tags}};
}

void from_json(const nlohmann::json& json, SeveritySettings& settings) {
    ReadIfPresent(json, "name", settings.Name);
    ReadIfPresent(json, "logAll", settings.LogAll);
    ReadIfPresent(json, "tags", settings.Tags);
}

}  // namespace Norvale::Logger::Settings

/*
 * Decides from three per-severity filters, fixed at construction, whether a severity is on at all
 * and whether a given tag passes it. Both questions pick their filter through SettingsOf, so both
 * fail in the same way for a value outside the enumeration.
 */
#include "core/logger/LogTagValidatorService.h"

#include "platform_if/runtime/Exceptions.h"

#include <algorithm>

namespace Norvale::Logger {

using Severities::Severity;

LogTagValidatorService::LogTagValidatorService(Settings::SeveritySettings debugSettings,
                                               Settings::SeveritySettings infoSettings,
                                               Settings::SeveritySettings errorSettings)
    : debugSettings_(std::move(debugSettings)),
      infoSettings_(std::move(infoSettings)),
      errorSettings_(std::move(errorSettings)) {}

const Settings::SeveritySettings& LogTagValidatorService::SettingsOf(Severity severity) const {
    switch (severity) {
        case Severity::Debug:
            return debugSettings_;
        case Severity::Info:
            return infoSettings_;
        case Severity::Error:
            return errorSettings_;
    }
    // Reached by a value such as static_cast<Severity>(3), which matches no case; without the
    // throw, control would run off the end of a function that must return a reference.
    throw System::ArgumentOutOfRangeException("severity");
}

bool LogTagValidatorService::IsAllowedToLog(const std::string& tag, Severity severity) const {
    return SettingsOf(severity).HasTag(tag);
}

// True does not promise that a line will pass: with a lone enabled entry whose prefix is empty
// this returns true, while IsAllowedToLog refuses the tag.
bool LogTagValidatorService::IsSeverityEnabled(Severity severity) const {
    const auto& settings = SettingsOf(severity);
    return settings.LogAll ||
           std::any_of(settings.Tags.begin(), settings.Tags.end(),
                       [](const Settings::TagSettings& entry) { return entry.Enable; });
}

}  // namespace Norvale::Logger

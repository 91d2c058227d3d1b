/*
 * Builds a log line by replacing the placeholders of the configured format one after another.
 * FormatLog reads the injected clock once per line and passes the time through LocalTimeOfDay,
 * without milliseconds, and ReplaceAll does each substitution.
 */
#include "core/logger/DefaultLogFormatterService.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

namespace Norvale::Logger {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would match at `start` without moving it on, and the loop would never end.
    if (from.empty()) return text;
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (auto found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
        // Copies the stretch between matches, then the replacement. For "a-b" with "-" to "+", it
        // appends "a" and "+", sets start to 2, and the append after the loop adds "b".
        result.append(text, start, found - start);
        result.append(to);
        start = found + from.size();
    }
    result.append(text, start);
    return result;
}

std::string LocalTimeOfDay(std::chrono::system_clock::time_point time, bool withMilliseconds) {
    const auto seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The longest normal result, "HH:mm:ss.fff", takes 12 characters and a terminator.
    char text[16];
    if (withMilliseconds) {
        const auto sinceSecond = time - std::chrono::system_clock::from_time_t(seconds);
        const auto millis =
            std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count();
        // A time 12.345 s after the epoch gives 345. Before the epoch the difference can be
        // negative, and the clamp keeps the field at three digits.
        std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min,
                      local.tm_sec, static_cast<int>(std::clamp<long long>(millis, 0, 999)));
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min,
                      local.tm_sec);
    }
    return text;
}

DefaultLogFormatterService::DefaultLogFormatterService(
    Settings::LogFormatSettings logFormatSettings, Clock now)
    : logFormatSettings_(std::move(logFormatSettings)), now_(std::move(now)) {}

std::string DefaultLogFormatterService::FormatLog(const LogCaller& caller,
                                                  const std::string& message,
                                                  Severities::Severity severity) const {
    auto severityName = Severities::ToString(severity);
    // toupper is undefined for negative values, hence the unsigned char parameter.
    std::transform(severityName.begin(), severityName.end(), severityName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });

    auto line = ReplaceAll(logFormatSettings_.MessageFormat, "{SEVERITY}", severityName);
    line = ReplaceAll(std::move(line), "{TIMESTAMP}", LocalTimeOfDay(now_(), false));
    line = ReplaceAll(std::move(line), "{LOG_TAG}",
                      caller.GetTag(logFormatSettings_.ShowCallerFullName));
    return ReplaceAll(std::move(line), "{MESSAGE}", message);
}

}  // namespace Norvale::Logger

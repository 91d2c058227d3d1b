#pragma once

#include "core/logger/ILogFormatterService.h"
#include "core/logger/settings/LogFormatSettings.h"

#include <chrono>
#include <functional>

namespace Norvale::Logger {

// Fills the message format: "{SEVERITY}" (the severity in capitals), then "{TIMESTAMP}" (local
// time of formatting, "HH:mm:ss"), then "{LOG_TAG}", then "{MESSAGE}". Each step works on the
// result of the previous one, so a "{MESSAGE}" inside a tag is replaced too, while placeholders
// inside the message stay as written.
class DefaultLogFormatterService final : public ILogFormatterService {
  public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit DefaultLogFormatterService(Settings::LogFormatSettings logFormatSettings,
                                        Clock now = std::chrono::system_clock::now);

    std::string FormatLog(const LogCaller& caller, const std::string& message,
                          Severities::Severity severity) const override;

  private:
    Settings::LogFormatSettings logFormatSettings_;
    Clock now_;
};

// Every occurrence of `from` in `text` replaced by `to`, left to right; the inserted text is not
// searched again.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// "HH:mm:ss" of the local time, with ".fff" milliseconds when asked.
std::string LocalTimeOfDay(std::chrono::system_clock::time_point time, bool withMilliseconds);

}  // namespace Norvale::Logger

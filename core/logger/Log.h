#pragma once
// The log facade: tagged lines filtered by severity and tag, formatted and written to the console
// log. A call never fails and never blocks: it records its caller, then the main thread obtains
// the process's logger (made on first use from the settings asset
// "Logger/LoggerSettings_Production") and a thread-pool thread filters, formats and writes the
// line.
//
//   Norvale::Logger::Log::Debug("Norvale.Web.Client", "GET https://...");
//   Norvale::Logger::Log::Error("payment refused");   // tagged "Norvale.Shop.Checkout.42"
//
// A missing settings asset drops that call's line and reports "LoggerSettings was not found in
// Assets/Resources/Logger/LoggerSettings_Production." as an unhandled error of the main-thread
// queue; the next call tries again.

#include "core/logger/ILogger.h"
#include "core/logger/Severity.h"
#include "platform_if/runtime/ProcessSlot.h"

#include <memory>
#include <optional>
#include <source_location>
#include <string>

namespace Norvale::Logger {

class Log {
  public:
    Log() = delete;

    static void Debug(std::string message,
                      std::source_location caller = std::source_location::current());
    static void Debug(std::string tag, std::string message,
                      std::source_location caller = std::source_location::current());
    static void Info(std::string message,
                     std::source_location caller = std::source_location::current());
    static void Info(std::string tag, std::string message,
                     std::source_location caller = std::source_location::current());
    static void Error(std::string message,
                      std::source_location caller = std::source_location::current());
    static void Error(std::string tag, std::string message,
                      std::source_location caller = std::source_location::current());

    // Replaces the process's logger; null makes the next call create one from the settings asset.
    static void SetLogger(std::shared_ptr<ILogger> logger);
    // The slot holding the process's logger, empty until the first line or SetLogger. A test
    // that logs keeps `System::ScopedInstall scoped(Log::Slot(), nullptr);` for its duration.
    static System::ProcessSlot<ILogger>& Slot();

  private:
    static void Send(Severities::Severity severity, std::optional<std::string> tag,
                     std::string message, const std::source_location& location);
};

}  // namespace Norvale::Logger

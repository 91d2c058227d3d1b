/*
 * Turns static logging calls into tasks on the frame loop. The Debug, Info and Error overloads
 * funnel into Send, whose task obtains the logger, picks the operation by severity and tag, and
 * subscribes to its stream. The logger sits in one slot: SetLogger can fill it, and otherwise the
 * first task to find it empty builds a logger from the settings asset.
 */
#include "core/logger/Log.h"

#include "core/logger/DefaultLogFormatterService.h"
#include "core/logger/LogConfig.h"
#include "core/logger/LogTagValidatorService.h"
#include "core/logger/LoggerSettings.h"
#include "core/logger/VantaLogger.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/resources/JsonAsset.h"
#include "platform_if/time/IFrameLoop.h"

namespace Norvale::Logger {

using Severities::Severity;

namespace {

// Main thread only, so the logger is never created twice at once.
std::shared_ptr<ILogger> ObtainLogger() {
    if (auto logger = Log::Slot().Current()) return logger;
    const auto name = LogConfig::GetEnvironmentLoggerSettingName();
    const auto settings = Engine::Resources::Load<VantaDelivery::LoggerSettings>("Logger/" + name);
    // Nothing is installed on this path, so the next line tries to load the settings again.
    if (!settings) {
        throw System::InvalidOperationException(
            "LoggerSettings was not found in Assets/Resources/Logger/" + name + ".");
    }
    auto logger = std::make_shared<VantaLogger>(
        std::make_shared<LogTagValidatorService>(settings->Debug, settings->Info, settings->Error),
        std::make_shared<DefaultLogFormatterService>(settings->LogFormatSettings));
    Log::Slot().Install(logger);
    return logger;
}

}  // namespace

void Log::Send(Severity severity, std::optional<std::string> tag, std::string message,
               const std::source_location& location) {
    try {
        // The task owns its strings and a LogCaller made now, because `location` refers to a
        // parameter of the calling overload that may be gone when the task runs. It is mutable
        // since it moves the strings out, so it is good for one run.
        Norvale::Platform::CurrentFrameLoop().Post(
            [severity, tag = std::move(tag), message = std::move(message),
             caller = LogCaller::FromSourceLocation(location)]() mutable {
                const auto logger = ObtainLogger();
                auto line = [&]() -> Reactive::Observable<Reactive::Unit> {
                    switch (severity) {
                        case Severity::Debug:
                            return tag ? logger->Debug(std::move(*tag), std::move(message), caller)
                                       : logger->Debug(std::move(message), caller);
                        case Severity::Info:
                            return tag ? logger->Info(std::move(*tag), std::move(message), caller)
                                       : logger->Info(std::move(message), caller);
                        case Severity::Error:
                            // Error leaves the switch for the return below, which also serves a
                            // value outside the enumeration.
                            break;
                    }
                    return tag ? logger->Error(std::move(*tag), std::move(message), caller)
                               : logger->Error(std::move(message), caller);
                }();
                // The stream writes on subscription, so without this call the line would be lost.
                line.Subscribe([](const Reactive::Unit&) {});
            });
    } catch (...) {
        // No frame loop to hand the line to: say so rather than fail the caller.
        Engine::ConsoleLog::Exception(std::current_exception());
    }
}

// The location is handed through from the parameter, as one taken here would name this wrapper.
// nullopt selects the logger's overload without a tag; an empty tag string would still count as a
// tag.
void Log::Debug(std::string message, std::source_location caller) {
    Send(Severity::Debug, std::nullopt, std::move(message), caller);
}
void Log::Debug(std::string tag, std::string message, std::source_location caller) {
    Send(Severity::Debug, std::move(tag), std::move(message), caller);
}
void Log::Info(std::string message, std::source_location caller) {
    Send(Severity::Info, std::nullopt, std::move(message), caller);
}
void Log::Info(std::string tag, std::string message, std::source_location caller) {
    Send(Severity::Info, std::move(tag), std::move(message), caller);
}
void Log::Error(std::string message, std::source_location caller) {
    Send(Severity::Error, std::nullopt, std::move(message), caller);
}
void Log::Error(std::string tag, std::string message, std::source_location caller) {
    Send(Severity::Error, std::move(tag), std::move(message), caller);
}

// Tasks ask the slot when they run, so lines posted earlier but still waiting go to the new logger
// too.
void Log::SetLogger(std::shared_ptr<ILogger> logger) {
    Slot().Install(std::move(logger));
}

// Being local to the function, the slot is built on first use, even when that happens during
// static initialization elsewhere.
System::ProcessSlot<ILogger>& Log::Slot() {
    static System::ProcessSlot<ILogger> slot("Norvale::Logger::Log");
    return slot;
}

}  // namespace Norvale::Logger

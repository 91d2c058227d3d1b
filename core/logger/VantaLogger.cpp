/*
 * Writes log lines to the console through one shared path. The six public overloads only fix the
 * severity and say whether a tag was given; Write packs everything into a work item for the
 * scheduler. That item asks the validator about the severity, settles the tag, asks the validator
 * again about the tag, then formats and writes. A line that the validator refuses ends the work
 * early without an error.
 */
#include "core/logger/VantaLogger.h"

#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/Exceptions.h"

namespace Norvale::Logger {

using Severities::Severity;

VantaLogger::VantaLogger(std::shared_ptr<const ILogValidatorService> logValidatorService,
                         std::shared_ptr<const ILogFormatterService> logFormatterService,
                         Reactive::SchedulerPtr scheduler)
    : logValidatorService_(std::move(logValidatorService)),
      logFormatterService_(std::move(logFormatterService)),
      scheduler_(std::move(scheduler)) {}

Reactive::Observable<Reactive::Unit> VantaLogger::Write(Severity severity,
                                                        std::optional<std::string> tag,
                                                        std::string message,
                                                        LogCaller caller) const {
    // The work captures the two services and the strings by value instead of the logger itself, so
    // it does not depend on the logger still existing when it runs. It is mutable because SetTag
    // changes the captured caller.
    return Reactive::Start(
        [validator = logValidatorService_, formatter = logFormatterService_, severity,
         tag = std::move(tag), message = std::move(message), caller = std::move(caller)]() mutable {
            // Asked first, so a disabled severity costs no tag lookup and no formatting.
            if (!validator->IsSeverityEnabled(severity)) return;
            // Must come before the next check and the formatting, as both use the caller. Only a
            // missing tag falls back to the class name; an empty string that was passed in is kept
            // as the tag.
            caller.SetTag(tag ? *tag : caller.ClassFullName());
            if (!validator->IsAllowedToLog(caller.Tag(), severity)) return;
            const auto line = formatter->FormatLog(caller, message, severity);
            switch (severity) {
                case Severity::Debug:
                case Severity::Info:
                    Engine::ConsoleLog::Info(line);
                    return;
                case Severity::Error:
                    Engine::ConsoleLog::Error(line);
                    return;
            }
            // Reached only by an unnamed severity that passed both validator checks; one they
            // refuse has already returned quietly.
            throw System::ArgumentOutOfRangeException("severity");
        },
        scheduler_);
}

Reactive::Observable<Reactive::Unit> VantaLogger::Debug(std::string message, LogCaller caller) {
    // The empty optional, not an empty string, marks the call as untagged.
    return Write(Severity::Debug, std::nullopt, std::move(message), std::move(caller));
}
Reactive::Observable<Reactive::Unit> VantaLogger::Debug(std::string tag, std::string message,
                                                        LogCaller caller) {
    return Write(Severity::Debug, std::move(tag), std::move(message), std::move(caller));
}
Reactive::Observable<Reactive::Unit> VantaLogger::Info(std::string message, LogCaller caller) {
    return Write(Severity::Info, std::nullopt, std::move(message), std::move(caller));
}
Reactive::Observable<Reactive::Unit> VantaLogger::Info(std::string tag, std::string message,
                                                       LogCaller caller) {
    return Write(Severity::Info, std::move(tag), std::move(message), std::move(caller));
}
Reactive::Observable<Reactive::Unit> VantaLogger::Error(std::string message, LogCaller caller) {
    return Write(Severity::Error, std::nullopt, std::move(message), std::move(caller));
}
Reactive::Observable<Reactive::Unit> VantaLogger::Error(std::string tag, std::string message,
                                                        LogCaller caller) {
    return Write(Severity::Error, std::move(tag), std::move(message), std::move(caller));
}

}  // namespace Norvale::Logger

#pragma once

#include "core/logger/ILogFormatterService.h"
#include "core/logger/ILogValidatorService.h"
#include "core/logger/ILogger.h"

#include <memory>
#include <optional>

namespace Norvale::Logger {

// The logger over the console log. Each operation's stream, when subscribed, filters, formats and
// writes the line as one work item on the scheduler (the thread pool unless told otherwise), then
// yields Unit and completes: lines of calls made in quick succession may be written out of order.
// Debug and Info lines go to the console's info level, Error lines to its error level.
class VantaLogger final : public ILogger {
  public:
    VantaLogger(std::shared_ptr<const ILogValidatorService> logValidatorService,
                std::shared_ptr<const ILogFormatterService> logFormatterService,
                Reactive::SchedulerPtr scheduler = nullptr);

    Reactive::Observable<Reactive::Unit> Debug(std::string message, LogCaller caller) override;
    Reactive::Observable<Reactive::Unit> Debug(std::string tag, std::string message,
                                               LogCaller caller) override;
    Reactive::Observable<Reactive::Unit> Info(std::string message, LogCaller caller) override;
    Reactive::Observable<Reactive::Unit> Info(std::string tag, std::string message,
                                              LogCaller caller) override;
    Reactive::Observable<Reactive::Unit> Error(std::string message, LogCaller caller) override;
    Reactive::Observable<Reactive::Unit> Error(std::string tag, std::string message,
                                               LogCaller caller) override;

    // The stream of any severity: untagged calls (no tag) are tagged with the caller's full name.
    // A severity outside the enumeration fails the stream with System::ArgumentOutOfRangeException.
    Reactive::Observable<Reactive::Unit> Write(Severities::Severity severity,
                                               std::optional<std::string> tag, std::string message,
                                               LogCaller caller) const;

  private:
    std::shared_ptr<const ILogValidatorService> logValidatorService_;
    std::shared_ptr<const ILogFormatterService> logFormatterService_;
    Reactive::SchedulerPtr scheduler_;
};

}  // namespace Norvale::Logger

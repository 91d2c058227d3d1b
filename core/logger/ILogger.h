/*
 * Sets the contract for logging at three severities, each with and without an explicit tag.
 * Calling an operation is only half the work: the caller must also subscribe to the returned
 * stream.
 */
#pragma once

#include "core/logger/LogCaller.h"
#include "platform_if/rx/Rx.h"

#include <string>

namespace Norvale::Logger {

// A logger: each operation gives a stream that writes the line when subscribed.
class ILogger {
  public:
    virtual ~ILogger() = default;

    virtual Reactive::Observable<Reactive::Unit> Debug(std::string message, LogCaller caller) = 0;
    // Tag and message are both strings, so the compiler does not notice when they are swapped; the
    // tag comes first.
    virtual Reactive::Observable<Reactive::Unit> Debug(std::string tag, std::string message,
                                                       LogCaller caller) = 0;
    virtual Reactive::Observable<Reactive::Unit> Info(std::string message, LogCaller caller) = 0;
    virtual Reactive::Observable<Reactive::Unit> Info(std::string tag, std::string message,
                                                      LogCaller caller) = 0;
    virtual Reactive::Observable<Reactive::Unit> Error(std::string message, LogCaller caller) = 0;
    virtual Reactive::Observable<Reactive::Unit> Error(std::string tag, std::string message,
                                                       LogCaller caller) = 0;
};

}  // namespace Norvale::Logger

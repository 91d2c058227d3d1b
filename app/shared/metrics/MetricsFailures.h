#pragma once
// Analytics never breaks the feature that logs: what fails inside the metrics service (an SDK, a
// property source) is written to the console log with what was being done, and the work goes on.

#include <exception>
#include <string_view>

namespace Norvale::Features::Metrics {

// Logs "Metrics: <what> failed: <type>: <message>" as an error.
void LogMetricsFailure(std::string_view what, const std::exception_ptr& error);

// Runs `work`; a failure is logged under `what` and swallowed. True when `work` completed.
template <class Work>
bool RunLoggingFailure(std::string_view what, Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        LogMetricsFailure(what, std::current_exception());
        return false;
    }
}

}  // namespace Norvale::Features::Metrics

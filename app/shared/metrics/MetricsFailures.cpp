/*
 * Joins the caller's label and the exception's full text into one console error line; the label is
 * copied to a string so that it can be concatenated.
 */
#include "app/shared/metrics/MetricsFailures.h"

#include "app/shared/errors/ErrorText.h"
#include "platform_if/log/ConsoleLog.h"

#include <string>

namespace Norvale::Features::Metrics {

void LogMetricsFailure(std::string_view what, const std::exception_ptr& error) {
    Engine::ConsoleLog::Error("Metrics: " + std::string(what) +
                              " failed: " + Application::Errors::ErrorText::FullTextOf(error));
}

}  // namespace Norvale::Features::Metrics

#pragma once
// The wrapper of back-end calls: any failure of the call, HTTP or not, is reported as an HTTP
// error with the error popup and the stream then ends without a value, so the caller's chain
// stops quietly. A caller must not wait for a value or an error after a failure.
//
//   auto time = gateway->GetServerTime() | ErrorReporterEx::ReportHttpErrors(reporter);

#include "app/shared/errors/ErrorReporter.h"
#include "platform_if/rx/Pipe.h"
#include "platform_if/rx/Rx.h"

#include <exception>
#include <memory>
#include <utility>

namespace Norvale::Application::Errors::ErrorReporterEx {

struct ReportHttpErrorsOperator {
    std::shared_ptr<ErrorReporter> errorReporter;

    template <class T>
    Reactive::Observable<T> operator()(Reactive::Observable<T> source) && {
        return source.Catch([reporter = std::move(errorReporter)](std::exception_ptr error) {
            reporter->ReportCapturedError(ExceptionType::Http, std::move(error), true);
            return Reactive::Empty<T>();
        });
    }
};

inline ReportHttpErrorsOperator ReportHttpErrors(std::shared_ptr<ErrorReporter> errorReporter) {
    return {std::move(errorReporter)};
}

}  // namespace Norvale::Application::Errors::ErrorReporterEx

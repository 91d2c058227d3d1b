#pragma once
// The wrapper of back-end calls: any failure of the call, HTTP or not, is reported as an HTTP
// error with the error popup and the stream then ends without a value, so the caller's chain
// stops quietly. A caller must not wait for a value or an error after a failure.
//
//   ErrorReporterEx::ReportHttpErrors(gateway->GetServerTime(), reporter)
//       .Subscribe([](const ServerTimeDTO& time) { ... });

#include "app/errors/ErrorReporter.h"
#include "platform_if/rx/Rx.h"

#include <exception>
#include <memory>
#include <utility>

namespace Norvale::Application::Errors::ErrorReporterEx {

template <class T>
Reactive::Observable<T> ReportHttpErrors(Reactive::Observable<T> source,
                                         std::shared_ptr<ErrorReporter> errorReporter) {
    return source.Catch([errorReporter = std::move(errorReporter)](std::exception_ptr error) {
        errorReporter->ReportCapturedError(ExceptionType::Http, std::move(error), true);
        return Reactive::Empty<T>();
    });
}

}  // namespace Norvale::Application::Errors::ErrorReporterEx

/*
 * Requests the configuration answer with a cap on its size and maps it to the single number the
 * clock needs. Reading the body as an object and picking the member both happen inside the stream.
 */
#include "app/shared/clock/HttpServerTimeGateway.h"

#include "app/shared/errors/ErrorReporterEx.h"
#include "app/shared/gateways/ResponseBody.h"

namespace Norvale::Application {

HttpServerTimeGateway::HttpServerTimeGateway(std::shared_ptr<HttpKestrundApiGateway> gateway,
                                             std::shared_ptr<Errors::ErrorReporter> errorReporter)
    : gateway_(std::move(gateway)), errorReporter_(std::move(errorReporter)) {}

Reactive::Observable<std::int64_t> HttpServerTimeGateway::GetServerTimeMillis() {
    auto millis = gateway_->Get("/user/config")
                      ->MaxResponseBytes(MaxAnswerBytes)
                      ->Send()
                      .Select([](const Web::Client::HttpWebResponse& response) {
                          return ResponseBody::AsObject(response).GetLong("server_time_in_millis");
                      });
    // Attached after the mapping, so that an unreadable body or member reaches the reporter just
    // as a failed request does.
    return std::move(millis) | Errors::ErrorReporterEx::ReportHttpErrors(errorReporter_);
}

}  // namespace Norvale::Application

/*
 * Sends GET and POST requests through the process's HTTP client and delivers the answer's text as
 * an observable. Get and Post only fill in the options; Fetch starts the exchange and returns a
 * routine that checks it step by step. The routine never polls the client itself, so the frame
 * loop must keep calling Poll for an exchange to finish.
 */
#include "platform_if/http/ObservableWww.h"

#include "platform_if/http/Http.h"
#include "platform_if/rx/FrameSources.h"

#include <memory>
#include <optional>

namespace Reactive {
namespace {

Observable<std::string> Fetch(Engine::HttpRequestOptions options) {
    return FromFrameRoutine([options = std::move(options)] {
        // The routine owns the platform request: disposing the subscription destroys the
        // routine, which aborts the exchange.
        std::shared_ptr<Engine::IHttpRequest> request;
        try {
            // The options are copied, not moved, so this factory can run again with the same
            // request. A missing client throws here as well as a refused request.
            request = Engine::Http::Client().Create(options);
        } catch (...) {
            // The error is carried into a routine that throws it at its first step, so it leaves
            // the same way as network and status errors.
            return FrameRoutine<std::string>(
                [error = std::current_exception()]() -> std::optional<std::string> {
                    std::rethrow_exception(error);
                });
        }
        request->Start();
        return FrameRoutine<std::string>([request]() -> std::optional<std::string> {
            if (!request->IsDone()) return std::nullopt;
            // Tested before the status, because an answer dropped half-way can already carry a
            // code such as 200.
            if (request->IsNetworkError()) {
                throw WwwErrorException(0, request->Error(), {}, request->ResponseHeaders());
            }
            const auto status = request->ResponseCode();
            // Anything below 400 counts as success, so a 304 yields its body text, even an empty
            // one.
            if (status >= 400) {
                throw WwwErrorException(status, std::to_string(status), request->Text(),
                                        request->ResponseHeaders());
            }
            return request->Text();
        });
    });
}

}  // namespace

// The base is built first, so the message reads error and text before they are moved into the
// members. Status 0 marks a network failure and shows the error alone; 404 with the text "no such
// user" reads "404 no such user".
WwwErrorException::WwwErrorException(std::int64_t statusCode, std::string error, std::string text,
                                     Engine::HttpHeaders responseHeaders)
    : System::Exception(statusCode == 0 ? error : std::to_string(statusCode) + " " + text),
      statusCode_(statusCode),
      error_(std::move(error)),
      text_(std::move(text)),
      responseHeaders_(std::move(responseHeaders)) {}

namespace ObservableWww {

Observable<std::string> Get(std::string url, Engine::HttpHeaders headers) {
    Engine::HttpRequestOptions options;
    options.method = "GET";
    options.url = std::move(url);
    options.headers = std::move(headers);
    options.timeoutSeconds = TimeoutSeconds;
    return Fetch(std::move(options));
}

Observable<std::string> Post(std::string url, std::vector<std::uint8_t> body,
                             Engine::HttpHeaders headers) {
    Engine::HttpRequestOptions options;
    options.method = "POST";
    options.url = std::move(url);
    options.headers = std::move(headers);
    // Copied by range, so zero bytes survive. An empty vector still gives a body that is present
    // but empty, not an absent one.
    options.body = std::string(body.begin(), body.end());
    options.timeoutSeconds = TimeoutSeconds;
    return Fetch(std::move(options));
}

}  // namespace ObservableWww
}  // namespace Reactive

#pragma once
// The reactive-streams facility's web-request source: a GET, or a POST of bytes with headers, as
// a stream that yields the whole response text once and completes. It fails with
// WwwErrorException when the exchange fails or the answer has an error status (400 and above).
// The exchange starts on the main thread when the stream is subscribed and is aborted when the
// subscription is disposed first; results are delivered on the main thread.
//
//   Reactive::ObservableWww::Get(baseUrl + "/geoip/json/").Subscribe([](const std::string& text)
//   {...});

#include "platform_if/http/HttpHeader.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/Observable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Reactive {

class WwwErrorException : public System::Exception {
  public:
    // `statusCode` 0: no answer arrived (the exchange itself failed).
    WwwErrorException(std::int64_t statusCode, std::string error, std::string text,
                      Engine::HttpHeaders responseHeaders);

    bool HasResponse() const { return statusCode_ != 0; }
    std::int64_t StatusCode() const { return statusCode_; }
    // The HTTP client's error text, or the status line's meaning for an error status.
    const std::string& RawErrorMessage() const { return error_; }
    const std::string& Text() const { return text_; }
    const Engine::HttpHeaders& ResponseHeaders() const { return responseHeaders_; }

  private:
    std::int64_t statusCode_;
    std::string error_;
    std::string text_;
    Engine::HttpHeaders responseHeaders_;
};

namespace ObservableWww {

// Every exchange of this source gives up after this long.
inline constexpr int TimeoutSeconds = 30;

Observable<std::string> Get(std::string url, Engine::HttpHeaders headers = {});
Observable<std::string> Post(std::string url, std::vector<std::uint8_t> body,
                             Engine::HttpHeaders headers);

}  // namespace ObservableWww
}  // namespace Reactive

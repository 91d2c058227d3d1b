#include "host/http/CurlHttpClient.h"

#include "platform_if/config/HostConfiguration.h"
#include "platform_if/runtime/Exceptions.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace Norvale::Host {

using Engine::HttpHeaders;
using Engine::HttpRequestOptions;

struct CurlHttpClient::Core {
    explicit Core(CurlHttpSettings s) : settings(std::move(s)), multi(curl_multi_init()) {
        if (multi == nullptr) throw std::runtime_error("curl_multi_init failed");
    }
    ~Core() { curl_multi_cleanup(multi); }
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    CurlHttpSettings settings;
    CURLM* multi;
    int inFlight = 0;
};

namespace {

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("curl_global_init failed");
        }
    });
}

void ValidateOptions(const HttpRequestOptions& options) {
    const auto& method = options.method;
    if (method != "GET" && method != "POST" && method != "PUT" && method != "DELETE") {
        throw System::ArgumentException("HTTP method " + method + " is not supported", "method");
    }
    if (options.timeoutSeconds < 0) {
        throw System::ArgumentOutOfRangeException(
            "timeoutSeconds",
            "HTTP time-out must be 0 or more seconds: " + std::to_string(options.timeoutSeconds));
    }
    for (const auto& header : options.headers) {
        if (!Engine::IsHeaderToken(header.name) || !Engine::IsHeaderValueSafe(header.value)) {
            throw System::ArgumentException("header cannot be sent: " + header.name, "headers");
        }
    }
}

class CurlRequest final : public Engine::IHttpRequest {
  public:
    CurlRequest(std::shared_ptr<CurlHttpClient::Core> core, HttpRequestOptions options)
        : core_(std::move(core)), options_(std::move(options)), easy_(curl_easy_init()) {
        if (easy_ == nullptr) throw std::runtime_error("curl_easy_init failed");
        try {
            Configure();
        } catch (...) {
            // No destructor runs for an object whose constructor throws.
            curl_easy_cleanup(easy_);
            curl_slist_free_all(headerList_);
            throw;
        }
    }

    ~CurlRequest() override {
        if (started_ && !done_) {
            curl_multi_remove_handle(core_->multi, easy_);
            --core_->inFlight;
        }
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headerList_);
    }

    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    void Start() override {
        if (started_) return;
        started_ = true;
        const CURLMcode code = curl_multi_add_handle(core_->multi, easy_);
        if (code != CURLM_OK) {
            Finish(CURLE_FAILED_INIT);
            error_ = curl_multi_strerror(code);
            return;
        }
        ++core_->inFlight;
    }

    bool IsDone() const override { return done_; }
    bool IsNetworkError() const override { return done_ && result_ != CURLE_OK; }
    const std::string& Error() const override { return error_; }
    const std::string& Url() const override { return options_.url; }
    std::int64_t ResponseCode() const override { return responseCode_; }
    const HttpHeaders& ResponseHeaders() const override { return responseHeaders_; }
    const std::string& Text() const override { return body_; }
    std::vector<std::uint8_t> Data() const override {
        return std::vector<std::uint8_t>(body_.begin(), body_.end());
    }

    // Called by Poll when libcurl reports the transfer finished; the handle leaves the multi
    // handle at once so that its connection goes back to the pool.
    void Complete(CURLcode result) {
        curl_multi_remove_handle(core_->multi, easy_);
        --core_->inFlight;
        Finish(result);
    }

  private:
    void Finish(CURLcode result) {
        done_ = true;
        result_ = result;
        long code = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
        responseCode_ = code;
        if (bodyTooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
            result_ = CURLE_FILESIZE_EXCEEDED;
            error_ = "the response body is larger than the limit of " +
                     std::to_string(BodyLimit()) + " bytes";
        } else if (result != CURLE_OK) {
            error_ =
                errorBuffer_[0] != '\0' ? std::string(errorBuffer_) : curl_easy_strerror(result);
        }
    }

    // An option libcurl refuses would leave the exchange without it (no time limit, another
    // method), so the request is refused instead.
    template <class Value>
    void Set(CURLoption option, Value value) {
        CURLcode code = CURLE_OK;
        // libcurl reads its number options as long.
        if constexpr (std::is_enum_v<Value> ||
                      (std::is_integral_v<Value> && sizeof(Value) < sizeof(long))) {
            code = curl_easy_setopt(easy_, option, static_cast<long>(value));
        } else {
            code = curl_easy_setopt(easy_, option, value);
        }
        if (code == CURLE_OK) return;
        const curl_easyoption* described = curl_easy_option_by_id(option);
        throw std::runtime_error(std::string("libcurl refused the option ") +
                                 (described ? described->name : std::to_string(option)) + ": " +
                                 curl_easy_strerror(code));
    }

    // The exchange's own limit when it has a lower one than the client's.
    std::size_t BodyLimit() const {
        const std::size_t client = core_->settings.maxResponseBytes;
        return options_.maxResponseBytes > 0 ? std::min(options_.maxResponseBytes, client) : client;
    }

    void Configure() {
        errorBuffer_[0] = '\0';
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_URL, options_.url.c_str());
        Set(CURLOPT_ERRORBUFFER, errorBuffer_);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // HTTP/1.1 keeps header names as the server wrote them ("Set-Cookie"), which callers
        // look up by exact name.
        Set(CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!core_->settings.caBundlePath.empty()) {
            Set(CURLOPT_CAINFO, core_->settings.caBundlePath.c_str());
        }
        Set(CURLOPT_TIMEOUT, static_cast<long>(options_.timeoutSeconds));
        // A length announced beyond the bound fails before any of the body is read.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(BodyLimit()));
        Set(CURLOPT_WRITEFUNCTION, &CurlRequest::OnBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &CurlRequest::OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        ConfigureMethod();
        ConfigureHeaders();
    }

    void ConfigureMethod() {
        const auto& method = options_.method;
        if (method == "GET" || method == "DELETE") {
            Set(CURLOPT_HTTPGET, 1L);
            if (method == "DELETE") Set(CURLOPT_CUSTOMREQUEST, "DELETE");
            return;
        }
        const std::string_view body = options_.body ? std::string_view(*options_.body) : "";
        Set(CURLOPT_POST, 1L);
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        Set(CURLOPT_POSTFIELDS, body.data());
        if (method == "PUT") Set(CURLOPT_CUSTOMREQUEST, "PUT");
    }

    void ConfigureHeaders() {
        for (const auto& header : options_.headers) {
            // "Name;" is libcurl's way to send a header with an empty value.
            const std::string line =
                header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
            Append(line);
        }
        const bool sendsBody = options_.method == "POST" || options_.method == "PUT";
        if (sendsBody) Append(options_.useHttpContinue ? "Expect: 100-continue" : "Expect:");
        Set(CURLOPT_HTTPHEADER, headerList_);
    }

    void Append(const std::string& line) {
        curl_slist* next = curl_slist_append(headerList_, line.c_str());
        if (next == nullptr) throw std::bad_alloc();
        headerList_ = next;
    }

    // A body without a length is bounded as it arrives: returning less than was handed over
    // makes libcurl abort the transfer.
    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto& request = *static_cast<CurlRequest*>(self);
        const std::size_t length = size * count;
        if (length > request.BodyLimit() - request.body_.size()) {
            request.bodyTooLarge_ = true;
            return 0;
        }
        request.body_.append(data, length);
        return length;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        Engine::ReadHeaderLine(std::string_view(data, size * count),
                               static_cast<CurlRequest*>(self)->responseHeaders_);
        return size * count;
    }

    std::shared_ptr<CurlHttpClient::Core> core_;
    HttpRequestOptions options_;
    CURL* easy_;
    curl_slist* headerList_ = nullptr;
    char errorBuffer_[CURL_ERROR_SIZE];
    bool started_ = false;
    bool done_ = false;
    bool bodyTooLarge_ = false;
    CURLcode result_ = CURLE_OK;
    std::int64_t responseCode_ = 0;
    HttpHeaders responseHeaders_;
    std::string body_;
    std::string error_;
};

}  // namespace

CurlHttpClient::CurlHttpClient(CurlHttpSettings settings) {
    InitialiseCurlOnce();
    core_ = std::make_shared<Core>(std::move(settings));
}

CurlHttpClient::~CurlHttpClient() = default;

std::shared_ptr<Engine::IHttpRequest> CurlHttpClient::Create(HttpRequestOptions options) {
    ValidateOptions(options);
    return std::make_shared<CurlRequest>(core_, std::move(options));
}

void CurlHttpClient::Poll() {
    if (core_->inFlight == 0) return;
    int running = 0;
    curl_multi_perform(core_->multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(core_->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        const CURLcode result = message->data.result;
        void* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        static_cast<CurlRequest*>(owner)->Complete(result);
    }
}

void CurlHttpClient::WaitForActivity(std::chrono::milliseconds timeout) {
    curl_multi_poll(core_->multi, nullptr, 0, static_cast<int>(timeout.count()), nullptr);
}

int CurlHttpClient::InFlight() const {
    return core_->inFlight;
}

CurlHttpSettings CurlHttpSettings::FromHostConfiguration() {
    const auto configuration = Engine::HostConfiguration::Current();
    const auto& maxBytes = Engine::HostSettings::MaxResponseBytes;
    const std::int64_t limit =
        configuration->Integer(maxBytes.Key, std::stoll(std::string(maxBytes.Default)));
    if (limit <= 0) {
        throw System::ArgumentOutOfRangeException(
            "maxResponseBytes", "Host setting [maxResponseBytes] must be above 0.");
    }
    return CurlHttpSettings{
        .caBundlePath = Engine::HostSettings::Get(Engine::HostSettings::CaBundle),
        .maxResponseBytes = static_cast<std::size_t>(limit)};
}

}  // namespace Norvale::Host

#include "host/http/CurlHttpClient.h"

#include "host/loop/Reactor.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/runtime/Exceptions.h"

#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/steady_timer.hpp>
#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace Norvale::Host {

namespace asio = boost::asio;
using Engine::HttpHeaders;
using Engine::HttpRequestOptions;

// One of libcurl's sockets as the reactor watches it; the socket stays libcurl's to close.
struct SocketWatch {
    SocketWatch(asio::io_context& io, curl_socket_t socket) : descriptor(io, socket) {}
    ~SocketWatch() { descriptor.release(); }
    SocketWatch(const SocketWatch&) = delete;
    SocketWatch& operator=(const SocketWatch&) = delete;

    asio::posix::stream_descriptor descriptor;
    int wanted = 0;
    bool reading = false;
    bool writing = false;
};

// libcurl's multi handle in its socket mode: libcurl says which sockets to watch and when its next
// time-out is due, the reactor says when a socket is ready or the time-out has come.
struct CurlHttpClient::Core : std::enable_shared_from_this<CurlHttpClient::Core> {
    Core(CurlHttpSettings s, std::shared_ptr<Reactor> r)
        : settings(std::move(s)),
          reactor(std::move(r)),
          timer(reactor->Io()),
          multi(curl_multi_init()) {
        if (multi == nullptr) throw std::runtime_error("curl_multi_init failed");
        curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &Core::OnSocket);
        curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &Core::OnTimer);
        curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this);
    }
    ~Core() {
        // Cleaning up closes the pooled connections, which tells OnSocket to forget them.
        curl_multi_cleanup(multi);
        sockets.clear();
    }
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    // libcurl: watch `socket` for `what` (CURL_POLL_IN, _OUT, _INOUT) or stop (CURL_POLL_REMOVE).
    static int OnSocket(CURL*, curl_socket_t socket, int what, void* self, void*) {
        auto& core = *static_cast<Core*>(self);
        if (what == CURL_POLL_REMOVE) {
            core.Forget(socket);
            return 0;
        }
        auto& watch = core.sockets[socket];
        if (!watch) {
            try {
                watch = std::make_shared<SocketWatch>(core.reactor->Io(), socket);
            } catch (const std::exception&) {
                // A socket the reactor cannot watch fails its transfer instead of hanging it.
                core.sockets.erase(socket);
                return -1;
            }
        }
        watch->wanted = what;
        core.Arm(socket, watch);
        return 0;
    }

    // libcurl closes a socket: its watch goes first, so that the reactor never holds a number that
    // the next socket may be given. libcurl does not always say it stops watching first (a pooled
    // connection found dead is closed without it).
    static int OnClose(void* self, curl_socket_t socket) {
        static_cast<Core*>(self)->Forget(socket);
        return ::close(socket);
    }

    // The reactor lets go of the number now, even while a handler still holds the watch: a later
    // release would take the registration of the next socket given the same number.
    void Forget(curl_socket_t socket) {
        const auto found = sockets.find(socket);
        if (found == sockets.end()) return;
        found->second->descriptor.release();
        sockets.erase(found);
    }

    // libcurl: act on time-outs after `milliseconds` (-1: no time-out is due).
    static int OnTimer(CURLM*, long milliseconds, void* self) {
        auto& core = *static_cast<Core*>(self);
        core.timer.cancel();
        if (milliseconds < 0) return 0;
        core.timer.expires_after(std::chrono::milliseconds(milliseconds));
        core.timer.async_wait([weak = core.weak_from_this()](boost::system::error_code error) {
            if (error) return;
            if (const auto alive = weak.lock()) alive->Act(CURL_SOCKET_TIMEOUT, 0);
        });
        return 0;
    }

    void Arm(curl_socket_t socket, const std::shared_ptr<SocketWatch>& watch) {
        if ((watch->wanted & CURL_POLL_IN) != 0 && !watch->reading) {
            watch->reading = true;
            Wait(socket, watch, asio::posix::descriptor_base::wait_read, CURL_CSELECT_IN);
        }
        if ((watch->wanted & CURL_POLL_OUT) != 0 && !watch->writing) {
            watch->writing = true;
            Wait(socket, watch, asio::posix::descriptor_base::wait_write, CURL_CSELECT_OUT);
        }
    }

    void Wait(curl_socket_t socket, const std::shared_ptr<SocketWatch>& watch,
              asio::posix::descriptor_base::wait_type type, int event) {
        watch->descriptor.async_wait(
            type, [weak = weak_from_this(), watched = std::weak_ptr<SocketWatch>(watch), socket,
                   event](boost::system::error_code error) {
                const auto alive = weak.lock();
                const auto watch = watched.lock();
                if (!alive || !watch) return;
                (event == CURL_CSELECT_IN ? watch->reading : watch->writing) = false;
                if (error) return;
                alive->Act(socket, event);
                // Acting may have made libcurl forget the socket, or hand its number to another.
                const auto still = alive->sockets.find(socket);
                if (still != alive->sockets.end() && still->second == watch) {
                    alive->Arm(socket, watch);
                }
            });
    }

    // Lets libcurl act on `socket` (or its time-outs), then completes what finished.
    void Act(curl_socket_t socket, int events);

    CurlHttpSettings settings;
    const std::shared_ptr<Reactor> reactor;
    asio::steady_timer timer;
    CURLM* multi;
    std::unordered_map<curl_socket_t, std::shared_ptr<SocketWatch>> sockets;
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

    // libcurl begins the exchange from its time-out, which the reactor runs next.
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

    // Called when libcurl reports the transfer finished; the handle leaves the multi handle at
    // once so that its connection goes back to the pool.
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
        Set(CURLOPT_CLOSESOCKETFUNCTION, &CurlHttpClient::Core::OnClose);
        Set(CURLOPT_CLOSESOCKETDATA, core_.get());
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

void CurlHttpClient::Core::Act(curl_socket_t socket, int events) {
    int running = 0;
    curl_multi_socket_action(multi, socket, events, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        const CURLcode result = message->data.result;
        void* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        static_cast<CurlRequest*>(owner)->Complete(result);
    }
}

CurlHttpClient::CurlHttpClient(CurlHttpSettings settings, std::shared_ptr<Reactor> reactor) {
    InitialiseCurlOnce();
    core_ = std::make_shared<Core>(std::move(settings),
                                   reactor ? std::move(reactor) : std::make_shared<Reactor>());
}

CurlHttpClient::~CurlHttpClient() = default;

std::shared_ptr<Engine::IHttpRequest> CurlHttpClient::Create(HttpRequestOptions options) {
    ValidateOptions(options);
    return std::make_shared<CurlRequest>(core_, std::move(options));
}

void CurlHttpClient::Poll() {
    core_->reactor->Poll();
}

void CurlHttpClient::WaitForActivity(std::chrono::milliseconds timeout) {
    core_->reactor->WaitUntil(std::chrono::steady_clock::now() + timeout);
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

#include "toolkit/web/VantaWebRequestService.h"

#include "platform_if/http/Http.h"
#include "platform_if/http/Reachability.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/FrameSources.h"
#include "platform_if/rx/Sources.h"
#include "toolkit/web/RequestLog.h"
#include "toolkit/web/WebErrors.h"

#include <atomic>
#include <optional>

namespace Norvale::Web::Client {
namespace {

using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;
using Methods::HttpMethod;
using PlatformRequest = std::shared_ptr<Engine::IHttpRequest>;

bool IsSilent(const Loggers::ILogger& logger) {
    return dynamic_cast<const Utilities::EmptyLogger*>(&logger) != nullptr;
}

constexpr const char* JsonContentType = "application/json;charset=UTF-8";

Reactive::SchedulerPtr OrDefault(const Reactive::SchedulerPtr& scheduler,
                                 Reactive::SchedulerPtr (*fallback)()) {
    return scheduler ? scheduler : fallback();
}

// Sets `name` in `headers`, replacing an entry of the same name whatever its letter case.
void SetHeader(Engine::HttpHeaders& headers, const std::string& name, const std::string& value) {
    for (auto& header : headers) {
        if (Engine::HeaderNameEquals(header.name, name)) {
            header.value = value;
            return;
        }
    }
    headers.push_back({name, value});
}

// Throws ArgumentException for a header that cannot be sent as given.
void CheckHeaders(const TextMap& headers) {
    for (const auto& [name, value] : headers) {
        if (!Engine::IsHeaderToken(name) || !Engine::IsHeaderValueSafe(value)) {
            throw System::ArgumentException(
                "header cannot be sent: " + RequestLog::EscapeControls(name), "headers");
        }
    }
}

PlatformRequest CreatePlatformRequest(const IHttpWebRequest& request) {
    Engine::HttpRequestOptions options;
    options.url = request.GetAbsUrl();
    switch (request.GetMethod()) {
        case HttpMethod::Get:
            options.method = "GET";
            break;
        case HttpMethod::Delete:
            options.method = "DELETE";
            break;
        case HttpMethod::Post:
        case HttpMethod::Put: {
            options.method = request.GetMethod() == HttpMethod::Post ? "POST" : "PUT";
            const auto& body = request.GetBody();
            if (body.HasValue() && !body.Value().empty()) options.body = body.Value();
            options.useHttpContinue = request.GetUseHttpContinue();
            options.headers.push_back({"Content-Type", JsonContentType});
            break;
        }
        default:
            throw Error::HttpMethodNotSupportedException(request.GetMethod());
    }
    options.timeoutSeconds = request.GetTimeout();
    options.maxResponseBytes = request.GetMaxResponseBytes();
    for (const auto& [name, value] : *request.GetHeaders()) SetHeader(options.headers, name, value);
    return Engine::Http::Client().Create(std::move(options));
}

HttpWebResponse ToResponse(const Engine::IHttpRequest& request) {
    auto headers = std::make_shared<TextMap>();
    for (const auto& header : request.ResponseHeaders()) {
        const auto earlier = headers->Get(header.name);
        if (!earlier.HasValue()) {
            headers->Set(header.name, header.value);
        } else if (!Engine::HeaderNameEquals(header.name, "Set-Cookie")) {
            // A repeated field joins its values as HTTP joins list values. "Set-Cookie" cannot be
            // joined (an Expires date holds a comma), so its first field is kept as it came.
            headers->Set(header.name, earlier.Value() + ", " + header.value);
        }
    }
    return HttpWebResponse(static_cast<std::int32_t>(request.ResponseCode()),
                           ToMaybe(request.Text()), ToMaybe(request.Data()), std::move(headers));
}

// How the send routine ended: a response, the exchange's failure, or nothing at all when the
// subscription was gone before the request could start.
struct Completion {
    std::optional<HttpWebResponse> response;
    std::optional<std::string> networkError;
};

// The send routine, run by the facility's per-frame bridge on the main thread: starts the platform
// request and waits one frame at a time until it is done. Once started, the exchange runs to its
// end even when the subscription goes: the result then reaches an observer that no longer forwards
// it, and the platform request is released when the routine ends.
Reactive::Observable<HttpWebResponse> SendRoutine(PlatformRequest request,
                                                  std::shared_ptr<Loggers::ILogger> logger,
                                                  std::vector<std::string> secrets) {
    return Reactive::Create<HttpWebResponse>(
        [request = std::move(request), logger = std::move(logger),
         secrets = std::move(secrets)](const Reactive::ObserverPtr<HttpWebResponse>& observer) {
            auto disposed = std::make_shared<std::atomic<bool>>(false);
            auto routine = Reactive::FromFrameRoutine([request, disposed] {
                return Reactive::FrameRoutine<Completion>(
                    [request, disposed, started = false]() mutable -> std::optional<Completion> {
                        if (!started) {
                            if (disposed->load()) return Completion{};
                            request->Start();
                            started = true;
                        }
                        if (!request->IsDone()) return std::nullopt;
                        if (request->IsNetworkError()) return Completion{{}, request->Error()};
                        return Completion{ToResponse(*request), {}};
                    });
            });
            // Not kept: the routine must run to its end whatever happens to this subscription.
            routine.Subscribe([observer, logger, secrets,
                               url = request->Url()](const Completion& completion) {
                if (completion.networkError) {
                    observer->OnError(
                        std::make_exception_ptr(Error::NetworkException(*completion.networkError)));
                    logger->Write(std::string(RequestLog::Tag),
                                  RequestLog::TransportFailureLine(url));
                } else if (completion.response) {
                    const auto& response = *completion.response;
                    if (!IsSilent(*logger)) {
                        logger->Write(std::string(RequestLog::Tag),
                                      RequestLog::ResponseLine(response.StatusCode(),
                                                               response.Body(), secrets));
                    }
                    observer->OnNext(response);
                    observer->OnCompleted();
                }
            });
            return Reactive::Disposable::Create([disposed] { disposed->store(true); });
        });
}

}  // namespace

VantaWebRequestService::VantaWebRequestService(Reactive::SchedulerPtr mainThreadScheduler,
                                               Reactive::SchedulerPtr asyncScheduler,
                                               std::shared_ptr<Loggers::ILogger> logger)
    : mainThreadScheduler_(std::move(mainThreadScheduler)),
      asyncScheduler_(std::move(asyncScheduler)),
      logger_(logger ? std::move(logger) : std::make_shared<Utilities::EmptyLogger>()) {}

Reactive::Observable<HttpWebResponse> VantaWebRequestService::Execute(
    const HttpWebRequestPtr& restRequest) {
    const auto mainThread = OrDefault(mainThreadScheduler_, &Reactive::Schedulers::MainThread);
    const auto async = OrDefault(asyncScheduler_, &Reactive::Schedulers::ThreadPool);
    const auto logger = logger_;
    return Reactive::ReturnUnit()
        .ObserveOn(mainThread)
        .SelectMany([restRequest, logger](Reactive::Unit) -> Reactive::Observable<PlatformRequest> {
            if (Engine::Reachability::InternetReachability() ==
                Engine::NetworkReachability::NotReachable) {
                return Reactive::Throw<PlatformRequest>(NetworkNotReachable());
            }
            try {
                // Checked first: a header that would break its line never reaches the log.
                CheckHeaders(*restRequest->GetHeaders());
                // The silent logger is the common case: its lines are not even built.
                if (!IsSilent(*logger)) {
                    logger->Write(std::string(RequestLog::Tag),
                                  RequestLog::RequestLine(
                                      restRequest->GetMethod(), restRequest->GetAbsUrl(),
                                      *restRequest->GetHeaders(), restRequest->GetBody()));
                }
                return Reactive::Return(CreatePlatformRequest(*restRequest));
            } catch (...) {
                return Reactive::Throw<PlatformRequest>(std::current_exception());
            }
        })
        .ObserveOn(async)
        .SelectMany([logger, restRequest, mainThread](const PlatformRequest& request) {
            // A page that echoes the request must not show its credentials in the log. The
            // exchange starts from the queue of the loop it was asked on: once that loop has gone
            // (its test ended, say), it is not started from whichever loop is current by then.
            return SendRoutine(request, logger,
                               IsSilent(*logger)
                                   ? std::vector<std::string>()
                                   : RequestLog::SecretValuesOf(*restRequest->GetHeaders()))
                .SubscribeOn(mainThread);
        })
        .ObserveOn(mainThread);
}

}  // namespace Norvale::Web::Client

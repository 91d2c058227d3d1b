/*
 * Funnels every verb into one Send, which takes the client's builder method as a member pointer
 * and returns a stream that does nothing until it is subscribed. The stream sends once, and on a
 * 403 waits for the re-login service before sending again. The account repository links the two:
 * the re-login stores the new cookie there and the second send reads it back.
 */
#include "app/shared/gateways/HttpHalvorsteadApiGateway.h"

#include "app/shared/gateways/ErrorCatcher.h"
#include "app/shared/gateways/HttpApiGatewayEx.h"
#include "platform_if/rx/Sources.h"

namespace Norvale::Application {

using Web::Client::HttpWebResponse;

HttpHalvorsteadApiGateway::HttpHalvorsteadApiGateway(
    std::shared_ptr<Web::Client::IWebClient> webClient,
    std::shared_ptr<ServerEndpoints> serverEndpoints,
    std::shared_ptr<IReLoginService> reLoginService,
    std::shared_ptr<const UserDetailsRepository> account)
    : webClient_(std::move(webClient)),
      serverEndpoints_(std::move(serverEndpoints)),
      reLoginService_(std::move(reLoginService)),
      account_(std::move(account)) {}

Reactive::Observable<HttpWebResponse> HttpHalvorsteadApiGateway::Get(
    const std::string& path, std::size_t maxResponseBytes) const {
    return Send(&Web::Client::IWebClient::Get, path, std::string(), maxResponseBytes);
}

Reactive::Observable<HttpWebResponse> HttpHalvorsteadApiGateway::Post(
    const std::string& path) const {
    return Send(&Web::Client::IWebClient::Post, path, std::string());
}

Reactive::Observable<HttpWebResponse> HttpHalvorsteadApiGateway::Delete(
    const std::string& path) const {
    return Send(&Web::Client::IWebClient::Delete, path, std::string());
}

Reactive::Observable<HttpWebResponse> HttpHalvorsteadApiGateway::Post(
    const std::string& path, const std::string& body) const {
    return Send(&Web::Client::IWebClient::Post, path, body);
}

Reactive::Observable<HttpWebResponse> HttpHalvorsteadApiGateway::Put(
    const std::string& path, const std::string& body) const {
    return Send(&Web::Client::IWebClient::Put, path, body);
}

// The lambda holds copies and shared pointers instead of `this`, so the stream may outlive the
// gateway. The URL is fixed at the call, so both sends go to the same host.
Reactive::Observable<HttpWebResponse> HttpHalvorsteadApiGateway::Send(
    Builder method, const std::string& path, std::string body, std::size_t maxResponseBytes) const {
    // The cookie is read when each send is subscribed, so the resend carries the refreshed one
    // and an unreadable account fails the stream rather than the call.
    auto send = [webClient = webClient_, account = account_, method,
                 url = "https://" + serverEndpoints_->GetHalvorsteadEndpoint() + path,
                 body = std::move(body), maxResponseBytes] {
        // Defer runs this body anew for each subscription, which gives each send a request of its
        // own.
        return Reactive::Defer([webClient, account, method, url, body, maxResponseBytes] {
            return HttpApiGatewayEx::PutCookieIfHavingOne(
                       ((*webClient).*method)(url)->MaxResponseBytes(maxResponseBytes), *account)
                ->Send(body);
        });
    };
    // The handler covers the first send only. The send() inside it is returned bare, so a second
    // 403 passes through and cannot loop.
    return send() | ErrorCatcher::CatchHttpError(
                        403, [reLogin = reLoginService_,
                              send](const Web::Client::Error::HttpWebResponseError&) {
                            // SelectMany resends only on a value, so a failed login ends the
                            // stream with the login's own error.
                            return reLogin->RefreshToken().SelectMany(
                                [send](const Reactive::Unit&) { return send(); });
                        });
}

}  // namespace Norvale::Application

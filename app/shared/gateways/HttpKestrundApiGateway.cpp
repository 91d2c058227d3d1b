/*
 * Builds back-end requests and returns them without sending: the URL first, then the fixed
 * headers, then the cookie if there is one. Nothing here reacts to a refusal, as the answer
 * belongs to whoever sends the request.
 */
#include "app/shared/gateways/HttpKestrundApiGateway.h"

#include "app/shared/gateways/HttpApiGatewayEx.h"
#include "platform_if/config/HostConfiguration.h"

namespace Norvale::Application {

HttpKestrundApiGateway::HttpKestrundApiGateway(std::shared_ptr<Web::Client::IWebClient> webClient,
                                               std::shared_ptr<ServerEndpoints> serverEndpoints,
                                               std::shared_ptr<const UserDetailsRepository> account)
    : webClient_(std::move(webClient)),
      serverEndpoints_(std::move(serverEndpoints)),
      account_(std::move(account)) {}

Web::Client::HttpWebRequestPtr HttpKestrundApiGateway::Get(const std::string& path) const {
    return WithHeaders(webClient_->Get(Url(path)));
}

Web::Client::HttpWebRequestPtr HttpKestrundApiGateway::Post(const std::string& path) const {
    return WithHeaders(webClient_->Post(Url(path)));
}

// The cookie is read now, not at the send, so a request kept across a login still has the old one,
// and an unreadable account throws out of Get or Post.
Web::Client::HttpWebRequestPtr HttpKestrundApiGateway::WithHeaders(
    const Web::Client::HttpWebRequestPtr& request) const {
    return HttpApiGatewayEx::PutCookieIfHavingOne(
        request->PutHeaders("tag", Engine::HostSettings::Get(Engine::HostSettings::GameTag))
            ->PutHeaders("X-Accept-Version", "2"),
        *account_);
}

std::string HttpKestrundApiGateway::Url(const std::string& path) const {
    return "https://" + serverEndpoints_->GetKestrundEndpoint() + path;
}

}  // namespace Norvale::Application

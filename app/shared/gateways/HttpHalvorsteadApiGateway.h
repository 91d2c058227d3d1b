#pragma once
// Requests to the product-line API, built and sent: "https://" + the product-line base + path,
// with "Cookie" when an account is stored. A 403 answer waits for the shared re-login and sends
// the request once more, with the same method, path and body and the refreshed cookie; a 403 to
// that resend, any other status and any transport failure reach the caller.
//
//   gateway->Put("/users/42", body).Subscribe(...);

#include "app/di/Constructors.h"
#include "app/shared/account/UserDetailsRepository.h"
#include "app/shared/gateways/IReLoginService.h"
#include "app/shared/gateways/ServerEndpoints.h"
#include "toolkit/web/ReactiveWebClient.h"

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>

namespace Norvale::Application {

class HttpHalvorsteadApiGateway {
  public:
    using Constructors = std::tuple<
        Ctor<Web::Client::IWebClient, ServerEndpoints, IReLoginService, UserDetailsRepository>>;
    HttpHalvorsteadApiGateway(std::shared_ptr<Web::Client::IWebClient> webClient,
                              std::shared_ptr<ServerEndpoints> serverEndpoints,
                              std::shared_ptr<IReLoginService> reLoginService,
                              std::shared_ptr<const UserDetailsRepository> account);

    // Sent with an empty body. `maxResponseBytes`: the answer's body limit, 0 for the client's own
    // (Web::Client::IHttpWebRequest::MaxResponseBytes).
    Reactive::Observable<Web::Client::HttpWebResponse> Get(const std::string& path,
                                                           std::size_t maxResponseBytes = 0) const;
    Reactive::Observable<Web::Client::HttpWebResponse> Post(const std::string& path) const;
    Reactive::Observable<Web::Client::HttpWebResponse> Delete(const std::string& path) const;
    // `body` is a JSON text.
    Reactive::Observable<Web::Client::HttpWebResponse> Post(const std::string& path,
                                                            const std::string& body) const;
    Reactive::Observable<Web::Client::HttpWebResponse> Put(const std::string& path,
                                                           const std::string& body) const;

  private:
    using Builder = Web::Client::HttpWebRequestPtr (Web::Client::IWebClient::*)(const std::string&);
    Reactive::Observable<Web::Client::HttpWebResponse> Send(Builder method, const std::string& path,
                                                            std::string body,
                                                            std::size_t maxResponseBytes = 0) const;

    std::shared_ptr<Web::Client::IWebClient> webClient_;
    std::shared_ptr<ServerEndpoints> serverEndpoints_;
    std::shared_ptr<IReLoginService> reLoginService_;
    std::shared_ptr<const UserDetailsRepository> account_;
};

}  // namespace Norvale::Application

#pragma once
// Requests to the game back-end, built and not sent: "https://" + the game back-end host + path,
// with the headers "tag", "X-Accept-Version" = "2" and, when an account is stored, "Cookie", in
// that order. The caller adds what it needs and sends.
//
//   gateway->Get("/user/config")->Send().Subscribe(...);

#include "app/di/Constructors.h"
#include "app/shared/account/UserDetailsRepository.h"
#include "app/shared/gateways/ServerEndpoints.h"
#include "toolkit/web/ReactiveWebClient.h"

#include <memory>
#include <string>
#include <tuple>

namespace Norvale::Application {

class HttpKestrundApiGateway {
  public:
    using Constructors =
        std::tuple<Ctor<Web::Client::IWebClient, ServerEndpoints, UserDetailsRepository>>;
    HttpKestrundApiGateway(std::shared_ptr<Web::Client::IWebClient> webClient,
                           std::shared_ptr<ServerEndpoints> serverEndpoints,
                           std::shared_ptr<const UserDetailsRepository> account);

    // `path` starts with "/".
    Web::Client::HttpWebRequestPtr Get(const std::string& path) const;
    Web::Client::HttpWebRequestPtr Post(const std::string& path) const;

  private:
    Web::Client::HttpWebRequestPtr WithHeaders(const Web::Client::HttpWebRequestPtr& request) const;
    std::string Url(const std::string& path) const;

    std::shared_ptr<Web::Client::IWebClient> webClient_;
    std::shared_ptr<ServerEndpoints> serverEndpoints_;
    std::shared_ptr<const UserDetailsRepository> account_;
};

}  // namespace Norvale::Application

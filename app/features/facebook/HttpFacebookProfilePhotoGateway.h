#pragma once
// Profile pictures from the graph service of the host setting "socialGraphEndpoint":
// GET <endpoint>/<id>/picture?width=250&height=250 through the shared web client. The id is one
// path segment whatever it holds: "/", "?", "#" and dots are percent-encoded, so an id cannot
// reach another resource of the service.

#include "app/di/Constructors.h"
#include "app/features/facebook/FacebookProfilePhotoGateway.h"
#include "toolkit/web/ReactiveWebClient.h"

#include <memory>

namespace Norvale::Features::Facebook {

class HttpFacebookProfilePhotoGateway final : public FacebookProfilePhotoGateway {
  public:
    using Constructors = std::tuple<Application::Ctor<Web::Client::IWebClient>>;
    explicit HttpFacebookProfilePhotoGateway(std::shared_ptr<Web::Client::IWebClient> webClient);

    Reactive::Observable<Engine::Texture2DPtr> GetProfilePicture(
        const std::string& facebookId) override;

    // The request's address without its query.
    static std::string PictureUrl(const std::string& facebookId);

  private:
    std::shared_ptr<Web::Client::IWebClient> webClient_;
};

}  // namespace Norvale::Features::Facebook

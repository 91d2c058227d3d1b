/*
 * Builds the picture address for an id, sends the request when someone subscribes, and turns the
 * body of the answer into a texture. A failed request and a body that does not decode end alike:
 * the stream completes with no value and no error. Callers must therefore read completion without
 * a texture as "no picture".
 */
#include "app/features/facebook/HttpFacebookProfilePhotoGateway.h"

#include "core/json/Uri.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/graphics/ImageConversion.h"
#include "platform_if/rx/Sources.h"
#include "toolkit/web/HttpWebResponse.h"

#include <span>

namespace Norvale::Features::Facebook {
namespace {

// Percent-encoding leaves dots as they are, and a segment of only dots would be read as a step
// up the path; every dot is encoded too, which a server decodes back to the same id.
std::string PathSegment(const std::string& text) {
    // Escaping comes before the dots are replaced, because it would turn the percent sign of a
    // finished "%2E" into "%25". For example ".." becomes "%2E%2E" and "a/b.c" becomes
    // "a%2Fb%2Ec".
    const std::string escaped = Json::UriText::EscapeDataString(text);
    std::string segment;
    segment.reserve(escaped.size());
    for (const char c : escaped) {
        if (c == '.') {
            segment += "%2E";
        } else {
            segment += c;
        }
    }
    return segment;
}

Reactive::Observable<Engine::Texture2DPtr> Decode(const Web::Client::HttpWebResponse& response) {
    static const Web::Client::Bytes none;
    // An answer without a body is read as zero bytes and goes through the same decode check as the
    // others.
    const auto& bytes = response.RawData().HasValue() ? response.RawData().Value() : none;
    auto texture = std::make_shared<Engine::Texture2D>(2, 2);
    if (!Engine::ImageConversion::LoadImage(*texture, std::span(bytes.data(), bytes.size()))) {
        return Reactive::Empty<Engine::Texture2DPtr>();
    }
    return Reactive::Return(std::move(texture));
}

}  // namespace

HttpFacebookProfilePhotoGateway::HttpFacebookProfilePhotoGateway(
    std::shared_ptr<Web::Client::IWebClient> webClient)
    : webClient_(std::move(webClient)) {}

std::string HttpFacebookProfilePhotoGateway::PictureUrl(const std::string& facebookId) {
    // Slashes at the end are dropped because one is added below: "host/" and "host//" both give
    // "host/42/picture" for the id "42".
    std::string endpoint = Engine::HostSettings::Get(Engine::HostSettings::SocialGraphEndpoint);
    while (!endpoint.empty() && endpoint.back() == '/') endpoint.pop_back();
    return endpoint + "/" + PathSegment(facebookId) + "/picture";
}

Reactive::Observable<Engine::Texture2DPtr> HttpFacebookProfilePhotoGateway::GetProfilePicture(
    const std::string& facebookId) {
    // The client and the address are copied into the deferred step, so a later subscription does
    // not need the gateway to be alive.
    const auto client = webClient_;
    const std::string url = PictureUrl(facebookId);
    return Reactive::Defer([client, url] {
               return client->Get(url)
                   ->AddQueryParam("width", "250")
                   ->AddQueryParam("height", "250")
                   ->Send();
           })
        .Catch([](const std::exception_ptr&) {
            return Reactive::Empty<Web::Client::HttpWebResponse>();
        })
        .SelectMany(&Decode);
}

}  // namespace Norvale::Features::Facebook

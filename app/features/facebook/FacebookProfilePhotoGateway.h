#pragma once
// The social network's public profile picture of one account.

#include "platform_if/graphics/Texture2D.h"
#include "platform_if/rx/Observable.h"

#include <string>

namespace Norvale::Features::Facebook {

class FacebookProfilePhotoGateway {
  public:
    virtual ~FacebookProfilePhotoGateway() = default;
    // One decoded picture; completes without one when the request fails or the answer is no
    // picture.
    virtual Reactive::Observable<Engine::Texture2DPtr> GetProfilePicture(
        const std::string& facebookId) = 0;
};

}  // namespace Norvale::Features::Facebook

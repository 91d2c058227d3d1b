#pragma once
// A player's social profile picture by social id.
//
//   provider->Get(user.SocialId().Value()).Subscribe([](const Engine::Texture2DPtr& t) { ... });
//
// - Social avatars (`app/features/facebook/`): resolve `SocialAvatarProvider` and `Get(socialId)`:
//   one picture or an empty completion; pictures are kept per id for the run, failures are not.

#include "app/shared/values/SocialId.h"
#include "platform_if/graphics/Texture2D.h"
#include "platform_if/rx/Observable.h"

namespace Norvale::Features::Facebook {

class SocialAvatarProvider {
  public:
    virtual ~SocialAvatarProvider() = default;
    // One decoded picture, or completion without one when there is none.
    virtual Reactive::Observable<Engine::Texture2DPtr> Get(
        const Application::SocialId& socialId) = 0;
};

}  // namespace Norvale::Features::Facebook

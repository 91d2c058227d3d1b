#pragma once
// Social profile pictures, each downloaded once per run: a picture that arrived is kept in memory
// by social id for as long as the provider lives (the registry keeps it for the whole run).
// A failed download keeps nothing, so the next request tries again. Two requests made before the
// first answer both download, and the later answer is the one kept. Main thread only.

#include "app/di/Constructors.h"
#include "app/features/facebook/FacebookProfilePhotoGateway.h"
#include "app/shared/ui/avatar/SocialAvatarProvider.h"

#include <map>
#include <memory>
#include <string>

namespace Norvale::Features::Facebook {

class HttpFacebookAvatarProvider final : public SocialAvatarProvider {
  public:
    using Constructors = std::tuple<Application::Ctor<FacebookProfilePhotoGateway>>;
    explicit HttpFacebookAvatarProvider(std::shared_ptr<FacebookProfilePhotoGateway> gateway);

    Reactive::Observable<Engine::Texture2DPtr> Get(const Application::SocialId& socialId) override;

  private:
    using TexturesById = std::map<std::string, Engine::Texture2DPtr>;

    std::shared_ptr<FacebookProfilePhotoGateway> gateway_;
    // Shared with the downloads in flight, which may end after the provider.
    std::shared_ptr<TexturesById> texturesById_ = std::make_shared<TexturesById>();
};

}  // namespace Norvale::Features::Facebook

/*
 * Checks the avatar badge with a provider whose pictures arrive when the test publishes them. The
 * fixture registers that provider, builds the badge on an inactive object and then activates it,
 * so the component starts with its fields set. The tests call ShowAvatar, publish through the
 * subject and read the image's sprite name, which matches the name of the texture shown.
 */
#include "app/di/DependencyManager.h"
#include "app/shared/ui/avatar/DefaultAvatars.h"
#include "app/shared/ui/avatar/SocialAvatarProvider.h"
#include "game/carrace/RaceAvatar.h"
#include "host/scene/SceneHost.h"
#include "platform_if/rx/Subject.h"
#include "platform_if/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Gameplay::CarRace {
namespace {

// Hands out one subject per asked id, so a test decides when each picture arrives.
class HeldAvatars final : public Facebook::SocialAvatarProvider {
  public:
    Reactive::Observable<Engine::Texture2DPtr> Get(const Application::SocialId& socialId) override {
        asked.push_back(socialId.FacebookId());
        return pending->AsObservable();
    }
    // Shared by all ids asked for, so one OnNext reaches whichever subscription is open at that
    // moment.
    std::shared_ptr<Reactive::Subject<Engine::Texture2DPtr>> pending =
        std::make_shared<Reactive::Subject<Engine::Texture2DPtr>>();
    std::vector<std::string> asked;
};

Engine::Texture2DPtr Picture(const std::string& name, int width, int height) {
    auto texture = std::make_shared<Engine::Texture2D>(width, height);
    texture->SetName(name);
    return texture;
}

class RaceAvatarTest : public ::testing::Test {
  protected:
    RaceAvatarTest() {
        // Must come before the activation below, because Awake resolves the provider. The registry
        // and the provider are members, so both exist before this body runs.
        Application::DependencyManager::RegisterInstance<Facebook::SocialAvatarProvider>(social);
        auto object = host.World().CreateUIObject("Badge");
        object->SetActive(false);
        avatar = object->AddComponent<RaceAvatar>();
        avatar->avatar = object->AddComponent<UI::Image>();
        avatar->defaultAvatars = std::make_shared<Application::SharedUI::DefaultAvatars>(
            std::vector<Engine::Texture2DPtr>{Picture("default-0", 64, 64),
                                              Picture("default-1", 64, 64)});
        object->SetActive(true);
    }

    Host::ScopedSceneHost host;
    Application::ScopedDependencyRegistry registry;
    std::shared_ptr<HeldAvatars> social = std::make_shared<HeldAvatars>();
    std::shared_ptr<RaceAvatar> avatar;
};

TEST_F(RaceAvatarTest, ASpriteCoversTheWholeTextureAroundItsCentreAtOneHundredPixelsPerUnit) {
    // Width and height differ, so swapping them in the rectangle would show.
    const auto sprite = RaceAvatar::CreateSpriteFrom(Picture("face", 256, 128));
    EXPECT_EQ(sprite->Rect(), (Scene::Rect{0, 0, 256, 128}));
    EXPECT_EQ(sprite->Pivot().x, 0.5f);
    EXPECT_EQ(sprite->Pivot().y, 0.5f);
    EXPECT_EQ(sprite->PixelsPerUnit(), 100.0f);
}

TEST_F(RaceAvatarTest, TheDefaultPictureShowsAtOnceAndTheSocialOneWhenItArrives) {
    const Application::User guest(Application::UserId(3), Functional::Maybe::Nothing, "guest");
    avatar->ShowAvatar(guest);
    EXPECT_EQ(avatar->avatar->Sprite(), avatar->defaultAvatars->GetDefaultAvatar(3)->Name());
    // A user without a social id must not cause a request at all.
    EXPECT_TRUE(social->asked.empty());

    const Application::User friendly(Application::UserId(4),
                                     Functional::Maybe::ToMaybe(Application::SocialId("fb-4")),
                                     "friend");
    avatar->ShowAvatar(friendly);
    EXPECT_EQ(social->asked, std::vector<std::string>{"fb-4"});
    // 32 pixels wide against 64 for the defaults, so the width check also tells the two pictures
    // apart.
    social->pending->OnNext(Picture("social-4", 32, 32));
    EXPECT_EQ(avatar->avatar->Sprite(), "social-4");
    EXPECT_EQ(avatar->avatar->SpriteAsset()->Texture()->Width(), 32);
}

TEST_F(RaceAvatarTest, APictureStillOnItsWayIsDroppedWhenTheBadgeIsDisabled) {
    const Application::User friendly(Application::UserId(5),
                                     Functional::Maybe::ToMaybe(Application::SocialId("fb-5")),
                                     "friend");
    avatar->ShowAvatar(friendly);
    // Disabling clears the subscription, so the picture published next has no receiver and the
    // sprite shown before stays.
    avatar->GameObject()->SetActive(false);
    social->pending->OnNext(Picture("late", 32, 32));
    EXPECT_NE(avatar->avatar->Sprite(), "late");
}

}  // namespace
}  // namespace Norvale::Features::Gameplay::CarRace

/*
 * Tests the header widget together with its presenter, and the pencil button, on scene objects
 * with an event bus and an account repository. The fixture stores one account before each test,
 * MakeHeader assembles a header, and Rename publishes a name change on the bus. The checks read
 * the label, the avatar, the coins object, the overlays and the names that reached the metrics
 * log.
 */
#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/ui/popups/PopUpsTransition.h"
#include "game/hud/EditUsernameButton.h"
#include "game/hud/VantaHeaderWidget.h"
#include "testing/IdentityTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Norvale::Gameplay::Hud {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HeaderTest : public Norvale::Testing::IdentityFixture {
  protected:
    HeaderTest() {
        repository->Set(Application::UserDetails(Application::UserId(27), "Racer",
                                                 Functional::Maybe::Nothing, "sid=1"));
    }

    // A header as its template makes it, built inactive and then woken.
    std::shared_ptr<VantaHeaderWidget> MakeHeader() {
        auto& world = host.World();
        auto root = world.CreateUIObject("Header");
        // The root stays inactive while it is put together, because Awake attaches the settings
        // listener only if the button is already set, and OnEnable fills in just the parts linked
        // by then.
        root->SetActive(false);
        auto avatarObject = world.CreateUIObject("Avatar");
        avatarObject->Transform().SetParent(&root->Transform());
        auto avatar = avatarObject->AddComponent<Application::SharedUI::VantaUserAvatarWidget>();
        avatar->SetAvatarImage(avatarObject->AddComponent<UI::RawImage>());
        avatar->SetDefaultAvatars(
            std::make_shared<Application::SharedUI::DefaultAvatars>(Avatars()));
        coins_ = world.CreateUIObject("Coins");
        coins_->Transform().SetParent(&root->Transform());
        // Switched off on its own so that a test can see OnEnable switch it on.
        coins_->SetActive(false);
        auto settings = world.CreateUIObject("Settings");
        settings->Transform().SetParent(&root->Transform());
        auto header = root->AddComponent<VantaHeaderWidget>();
        header->SetAvatarWidget(avatar);
        label_ = root->AddComponent<UI::RichText>();
        header->SetUserNameLabel(label_);
        header->SetCoinsCounter(coins_);
        settingsButton_ = settings->AddComponent<UI::Button>();
        header->SetSettingsButton(settingsButton_);
        avatar_ = avatar;
        root->SetActive(true);
        return header;
    }

    void Rename(const std::string& name) {
        bus->Publish(Application::UserNameUpdatedEvent::Topic,
                     Application::UserNameUpdatedEvent{name});
    }

    std::shared_ptr<Scene::GameObject> coins_;
    std::shared_ptr<UI::RichText> label_;
    std::shared_ptr<UI::Button> settingsButton_;
    std::shared_ptr<Application::SharedUI::VantaUserAvatarWidget> avatar_;
};

TEST_F(HeaderTest, EnablingShowsTheStoredAccountAndRenamesFollowWhileEnabled) {
    const auto header = MakeHeader();
    EXPECT_TRUE(coins_->ActiveSelf());
    EXPECT_EQ(label_->Text(), "Racer");
    // The account is stored with Nothing as its third value, so a default avatar is shown, and for
    // id 27 that is "Default7".
    EXPECT_EQ(avatar_->AvatarImage()->Texture(), "Default7");
    Rename("Speedy");
    EXPECT_EQ(label_->Text(), "Speedy");

    // Disabling drops the rename subscription, so "Ignored" does not reach the label. Enabling
    // again reads the repository, which is how "Stored" appears with no event published.
    header->GameObject()->SetActive(false);
    Rename("Ignored");
    EXPECT_EQ(label_->Text(), "Speedy");
    repository->Set(Application::UserDetails(Application::UserId(27), "Stored",
                                             Functional::Maybe::Nothing, "sid=1"));
    header->GameObject()->SetActive(true);
    EXPECT_EQ(label_->Text(), "Stored");
}

TEST_F(HeaderTest, WithoutAnAccountTheHeaderKeepsWhatItShowsButFollowsRenames) {
    // With no account, Present returns before it sets a name, but by then it has subscribed, so
    // the later rename still arrives.
    repository->Clear();
    MakeHeader();
    EXPECT_EQ(label_->Text(), "");
    Rename("Later");
    EXPECT_EQ(label_->Text(), "Later");
}

TEST_F(HeaderTest, TheSettingsButtonOpensThePopupAndLogsNothing) {
    MakeHeader();
    settingsButton_->Click();
    EXPECT_THAT(Application::SharedUI::PopUpsTransition::CurrentOverlayViews(),
                ::testing::SizeIs(1));
    // 0.4 s is longer than the 0.3 s popup transition, so the overlay has finished appearing
    // before the callbacks are read.
    Run(0.4f);
    EXPECT_THAT(Take(), ElementsAre("Root.ShownOverlay"));
    // The popup itself logs its own view on opening; the button adds nothing.
    EXPECT_THAT(metrics->Names(), ElementsAre("nav_view_settings"));
}

TEST_F(HeaderTest, ThePencilLogsViewPencilBeforeThePopupOpens) {
    auto pencil = host.World().CreateUIObject("Pencil");
    // The button has to be there first, since EditUsernameButton looks it up in Awake and attaches
    // nothing without it.
    const auto button = pencil->AddComponent<UI::Button>();
    pencil->AddComponent<EditUsernameButton>();
    button->Click();
    Run(0.4f);
    EXPECT_THAT(metrics->Names(), ElementsAre("nav_view_pencil", "nav_view_settings"));
    EXPECT_THAT(Take(), ElementsAre("Root.ShownOverlay"));
}

}  // namespace
}  // namespace Norvale::Gameplay::Hud

/*
 * Runs the settings popup with its real presenter and view on top of the shared identity fixture.
 * A test opens the popup with Open, clicks or flips its widgets, then reads back what reached the
 * audio channels, the preferences, the address opener or the navigator. Anything the popup should
 * find in place, such as a muted channel or a replaced preferences store, is set up before Open.
 */
#include "app/features/audio/AudioControllerExt.h"
#include "app/features/settings/SettingsPopupProvider.h"
#include "app/features/settings/SettingsPresenter.h"
#include "app/shared/ui/popups/PopUpsTransition.h"
#include "platform_if/config/HostConfiguration.h"
#include "testing/IdentityTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Norvale::Features::Settings {
namespace {

using ::testing::ElementsAre;

class SettingsTest : public Norvale::Testing::IdentityFixture {
  protected:
    // Runs for 0.4 after pushing with a 0.3 transition, so the popup has settled before a test
    // touches its widgets.
    std::shared_ptr<VantaSettingsPopup> Open() {
        auto popup = SettingsPopupProvider::View();
        navigator->PushOverlayView(popup,
                                   std::make_shared<Application::SharedUI::PopUpsTransition>(0.3f));
        Run(0.4f);
        return popup;
    }
    // Each channel is resolved by its own controller type, then cast to the type with Mute and
    // IsMuted. The cast gives null unless the registered object derives from AudioControllerExt.
    std::shared_ptr<Audio::AudioControllerExt> Channel(bool music) {
        if (music) {
            return std::dynamic_pointer_cast<Audio::AudioControllerExt>(
                DM::Resolve<Audio::MusicController>());
        }
        return std::dynamic_pointer_cast<Audio::AudioControllerExt>(
            DM::Resolve<Audio::SoundFxController>());
    }
};

TEST_F(SettingsTest, OpeningShowsTheAvatarAndTheSwitchesAndLogsTheView) {
    repository->Set(Application::UserDetails(Application::UserId(27), "Racer",
                                             Functional::Maybe::Nothing, "sid=1"));
    // Only music is muted, so the two switches must differ below: music off, sound on.
    Channel(true)->Mute();
    const auto popup = Open();
    EXPECT_EQ(popup->Avatar()->AvatarImage()->Texture(), "Default7");
    EXPECT_FALSE(popup->MusicButton()->IsOn());
    EXPECT_TRUE(popup->SoundButton()->IsOn());
    EXPECT_THAT(metrics->Names(), ElementsAre("nav_view_settings"));
}

TEST_F(SettingsTest, SwitchesMuteAndUnmuteAndStoreAtOnce) {
    Channel(true)->Mute();
    const auto popup = Open();
    popup->MusicButton()->SetIsOn(true);
    EXPECT_FALSE(Channel(true)->IsMuted());
    // The default of -1 tells a missing key from a stored value: 1 is on, 0 is off.
    EXPECT_EQ(Engine::Preferences::GetInt("music", -1), 1);
    popup->SoundButton()->SetIsOn(false);
    EXPECT_TRUE(Channel(false)->IsMuted());
    EXPECT_EQ(Engine::Preferences::GetInt("sfx", -1), 0);
    // Calls the handler itself with the wanted state, without moving the toggle, so the unmuting
    // comes from the handler alone.
    EXPECT_TRUE(popup->OnSoundClick()(true));
    EXPECT_FALSE(Channel(false)->IsMuted());
}

TEST_F(SettingsTest, TermsFollowTheGameLanguageAndSupportIsOneAddress) {
    Engine::ScopedHostConfiguration configuration(
        Engine::HostConfiguration()
            .With("termsSite", "https://site.example/")
            .With("supportAddress", "https://help.example/game"));
    EXPECT_EQ(SettingsPresenter::TermsUrl("es"), "https://site.example/es/terms/");
    // A language without its own terms page falls back to English: "fr" gives the same address as
    // "en".
    EXPECT_EQ(SettingsPresenter::TermsUrl("fr"), "https://site.example/en/terms/");
    EXPECT_EQ(SettingsPresenter::TermsUrl("en"), "https://site.example/en/terms/");
    const auto popup = Open();
    popup->SupportButton()->Click();
    popup->TycButton()->Click();
    ASSERT_EQ(opener->Opened().size(), 2u);
    EXPECT_EQ(opener->Opened()[0], "https://help.example/game");
    // Only the ending is compared, because the language part follows the game language, which this
    // test does not set.
    EXPECT_THAT(opener->Opened()[1], ::testing::EndsWith("/terms/"));
}

TEST_F(SettingsTest, ClosingSavesThePreferencesThenDismissesThePopup) {
    // Forwards reads and writes to the wrapped store but only counts Save, so `saves` is the
    // number of times a save was asked for.
    class CountingSaves final : public Engine::IPreferences {
      public:
        explicit CountingSaves(std::shared_ptr<Engine::IPreferences> inner)
            : inner_(std::move(inner)) {}
        void SetInt(std::string_view k, std::int32_t v) override { inner_->SetInt(k, v); }
        void SetFloat(std::string_view k, float v) override { inner_->SetFloat(k, v); }
        void SetString(std::string_view k, std::string_view v) override { inner_->SetString(k, v); }
        std::int32_t GetInt(std::string_view k, std::int32_t d) const override {
            return inner_->GetInt(k, d);
        }
        float GetFloat(std::string_view k, float d) const override {
            return inner_->GetFloat(k, d);
        }
        std::string GetString(std::string_view k, std::string_view d) const override {
            return inner_->GetString(k, d);
        }
        bool HasKey(std::string_view k) const override { return inner_->HasKey(k); }
        void DeleteKey(std::string_view k) override { inner_->DeleteKey(k); }
        void DeleteAll() override { inner_->DeleteAll(); }
        void Save() override { ++saves; }
        int saves = 0;

      private:
        std::shared_ptr<Engine::IPreferences> inner_;
    };
    // The current store is captured before the scope puts the wrapper in its place.
    const auto counting = std::make_shared<CountingSaves>(Engine::Preferences::Current());
    Engine::ScopedPreferences scope(counting);
    const auto popup = Open();
    // Drops what was recorded while opening, so the final check sees only the effects of closing.
    Take();
    popup->CloseButton()->Click();
    EXPECT_EQ(counting->saves, 1);
    Run(0.4f);
    EXPECT_THAT(Take(), ElementsAre("Root.DismissedOverlay"));
}

}  // namespace
}  // namespace Norvale::Features::Settings
